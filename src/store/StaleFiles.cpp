// The program's own temporary files, and clearing away those a run that
// died left behind.
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <regex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Paths.h"
#include "store/SaveSet.h"

namespace store {

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* e = ::readdir(dir)) names.emplace_back(e->d_name);
    ::closedir(dir);
    return names;
}

FolderLock::FolderLock(const std::string& folder, bool alone) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    held_ = fd_ >= 0 && ::flock(fd_, alone ? LOCK_EX | LOCK_NB : LOCK_SH) == 0;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool IsOwnTemporary(const std::string& name) {
    // Staged files, kept old files and marker drafts; the lock files of
    // saves; exported pictures; and the scheme drafts of earlier versions.
    static const std::regex staged(R"(\.~.+\.(bmp|bmo|msk|csc|bmf|jpg|save-set)\.[A-Za-z0-9]{6})");
    static const std::regex exported(R"(\.~.+\.[0-9]+\.[0-9]+\.[0-9a-f]{8})");
    static const std::regex scheme(R"(~scheme-[0-9]+-[0-9a-f]{8}\.csc(\.[A-Za-z0-9]{6})?)");
    static const std::regex lock(R"(\.~.+\.save-lock)");
    return std::regex_match(name, staged) || std::regex_match(name, exported) || std::regex_match(name, scheme) ||
           std::regex_match(name, lock);
}

namespace {
// A save's lock file still held by the save (or a delete) that made it.
bool IsHeldLock(const std::string& path) {
    static const std::string end = ".save-lock";
    if (path.size() < end.size() || path.compare(path.size() - end.size(), end.size(), end) != 0) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}
} // namespace

int RemoveStaleTemporaries(const std::string& folder, int64_t startNs) {
    // The drafts of a save still being written look as stale as any.
    const FolderLock alone(folder, true);
    if (!alone.held()) return 0;
    const std::vector<std::string> names = FileNamesIn(folder);
    // Files a running save still needs are named by its marker.
    std::set<std::string> inUse;
    for (const std::string& name : names) {
        if (!IsSaveSetMarker(name)) continue;
        Bytes bytes;
        if (!ReadFileHead(InFolder(folder, name), 65536, bytes)) continue;
        const std::string text(bytes.begin(), bytes.end());
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t end = text.find_first_of("\t\n", pos);
            inUse.insert(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            if (end == std::string::npos) break;
            pos = end + 1;
        }
    }
    int removed = 0;
    for (const std::string& name : names) {
        if (!IsOwnTemporary(name) || inUse.count(name) != 0) continue;
        struct stat st {};
        if (::lstat(InFolder(folder, name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
        if (std::max(ns(st.st_mtim), ns(st.st_ctim)) >= startNs) continue;
        if (IsHeldLock(InFolder(folder, name))) continue;
        if (::unlink(InFolder(folder, name).c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace store
