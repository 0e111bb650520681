// One work's files changing under one lock at a time: a save's commit, a delete.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Paths.h"
#include "store/SaveSet.h"

namespace store {

namespace {
std::string FolderFor(const std::string& path) {
    const std::string folder = FolderOf(path);
    return folder.empty() ? "./" : folder;
}
} // namespace

WorkLock::WorkLock(const std::string& base) {
    const std::string name = FolderOf(base).empty() ? base : FileNameOf(base);
    path_ = FolderFor(base) + ".~" + TempStem(name + ".save-lock");
    // The holder removes the file as it lets go: a lock taken on a file no
    // longer under that name is taken again on the new one.
    for (int tries = 0; tries < 1000; ++tries) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;  // a folder that takes no lock file takes no work either
        int locked;
        while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat held {}, now {};
        if (locked == 0 && ::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &now) == 0 && held.st_ino == now.st_ino &&
            held.st_dev == now.st_dev)
            return;
        ::close(fd_);
        fd_ = -1;
    }
}

WorkLock::~WorkLock() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

bool DeleteWorkFiles(const std::string& base, std::string& error, const FileRemover& remove) {
    const FileRemover removeFile = remove ? remove : [](const std::string& path) {
        return ::unlink(path.c_str()) == 0 ? 0 : errno;
    };
    // A copy of the program starting meanwhile leaves the lock file be.
    const FolderLock busy(FolderOf(base), false);
    const WorkLock lock(base);
    // A save cut off here would otherwise put its old files back later.
    RecoverSaveSet(SaveSetMarker(base));
    const std::string bmp = base + ".bmp";
    if (const int err = removeFile(bmp); err != 0) {
        error = DescribeError("Unable to delete", bmp, err);
        return false;
    }
    struct stat there {};
    for (const char* ext : {".bmo", ".msk", ".csc", ".bmf"})
        if (::lstat((base + ext).c_str(), &there) == 0) (void)removeFile(base + ext);
    // The removals outlast a power loss.
    const int folder = ::open(FolderFor(base).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace store
