#include "store/ReplaceFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Paths.h"

namespace store {

namespace {
// ".~" + stem + "." + six letters is at most NAME_MAX (255) bytes.
constexpr size_t kMostStem = 246;

std::string RandomTag() {
    static std::mutex guard;
    static std::mt19937 generator{std::random_device{}()};
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::lock_guard<std::mutex> hold(guard);
    std::string tag(6, 'A');
    for (char& c : tag) c = letters[generator() % (sizeof letters - 1)];
    return tag;
}

// Creates `path` afresh with `mode` and writes and flushes `bytes`. Returns
// 0 or the reason; the file is gone again on failure.
int CreateWith(const std::string& path, const Bytes& bytes, mode_t mode, bool exactMode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    int err = exactMode && ::fchmod(fd, mode) != 0 ? errno : 0;
    if (err == 0) err = WriteAllAndSync(fd, bytes.data(), bytes.size());
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) ::unlink(path.c_str());
    return err;
}
} // namespace

std::string TempStem(const std::string& name) {
    if (name.size() <= kMostStem) return name;
    // FNV-1a of the whole name: two long names that start alike differ here.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    char mark[18];
    std::snprintf(mark, sizeof mark, "~%016llx", static_cast<unsigned long long>(hash));
    const size_t dot = name.rfind('.');
    const std::string ext = dot == std::string::npos || name.size() - dot > 16 ? std::string() : name.substr(dot);
    return name.substr(0, kMostStem - 17 - ext.size()) + mark + ext;
}

std::string TempNameBeside(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = folder.empty() ? target : FileNameOf(target);
    return InFolder(folder, ".~" + TempStem(name) + "." + RandomTag());
}

namespace {
// StageFile; without `exactMode` the permissions are `mode` under the umask.
bool StageWith(const std::string& target, const Bytes& bytes, StagedFile& staged, std::string& error, mode_t mode,
               bool exactMode) {
    int err = EEXIST;
    for (int tries = 0; tries < 100 && err == EEXIST; ++tries) {
        const std::string temp = TempNameBeside(target);
        err = CreateWith(temp, bytes, mode, exactMode);
        if (err == 0) {
            staged.temp = temp;
            staged.target = target;
            return true;
        }
    }
    // A short write (disk full, size limit) leaves the target alone.
    error = DescribeError("Unable to write", target, err);
    return false;
}
} // namespace

bool StageFile(const std::string& target, const Bytes& bytes, StagedFile& staged, std::string& error, mode_t mode) {
    return StageWith(target, bytes, staged, error, mode, true);
}

void DiscardStaged(StagedFile& staged) {
    if (!staged.temp.empty()) ::unlink(staged.temp.c_str());
    staged.temp.clear();
}

bool InspectTarget(const std::string& target, ReplacedFile& old, std::string& error) {
    old = ReplacedFile{};
    old.path = target;
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = DescribeError("Unable to replace", target, errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        // Replace the file the link points at, not the link.
        char resolved[PATH_MAX];
        if (::realpath(target.c_str(), resolved) == nullptr) {
            if (errno != ENOENT) {
                error = DescribeError("Unable to replace", target, errno);
                return false;
            }
            return true;  // a dangling link is written through like a new name
        }
        old.path = resolved;
        if (::stat(old.path.c_str(), &st) != 0) {
            error = DescribeError("Unable to replace", old.path, errno);
            return false;
        }
    }
    if (!S_ISREG(st.st_mode)) {
        error = "Unable to replace " + old.path + ": it is not a plain file.";
        return false;
    }
    // The write bits stand for the read-only attribute: even a user who
    // could rename over the file leaves a read-only one alone.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(old.path.c_str(), W_OK) != 0) {
        error = "Unable to replace " + old.path + ": it is read-only.";
        return false;
    }
    old.existed = true;
    old.mode = st.st_mode & 07777;
    old.times[0] = st.st_atim;
    old.times[1] = st.st_mtim;
    return true;
}

bool WriteNewFile(const std::string& path, const Bytes& bytes, std::string& error) {
    // 0666 under the umask: the permissions any new file gets.
    const int err = CreateWith(path, bytes, 0666, false);
    if (err != 0) error = DescribeError("Unable to write", path, err);
    return err == 0;
}

bool MoveIntoPlace(const std::string& temp, const ReplacedFile& old, bool keepTimes, std::string& error) {
    if (old.existed) {
        // Carried over as far as the system lets us; a failure here loses nothing.
        (void)::chmod(temp.c_str(), old.mode);
        if (keepTimes) (void)::utimensat(AT_FDCWD, temp.c_str(), old.times, 0);
    }
    if (::rename(temp.c_str(), old.path.c_str()) != 0) {
        error = DescribeError("Unable to replace", old.path, errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool ReplaceFileWith(const std::string& target, const Bytes& bytes, bool keepTimes, std::string& error) {
    ReplacedFile old;
    if (!InspectTarget(target, old, error)) return false;
    // A new file gets the usual permissions; a replaced one keeps its own.
    StagedFile staged;
    if (!StageWith(old.path, bytes, staged, error, old.existed ? old.mode : 0666, old.existed)) return false;
    return MoveIntoPlace(staged.temp, old, keepTimes, error);
}

} // namespace store
