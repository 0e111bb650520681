#include "store/SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Paths.h"

namespace store {

std::string DescribeError(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

int WriteAllAndSync(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

bool StageFile(const std::string& target, const Bytes& bytes, StagedFile& staged, std::string& error) {
    std::string folder = FolderOf(target);
    if (folder.empty()) folder = "./";
    std::string pattern = folder + ".~" + FileNameOf(target) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = DescribeError("Unable to write", target, errno);
        return false;
    }
    const std::string temp(name.data());
    ::fchmod(fd, 0644);
    // A short write (disk full, size limit) leaves the target alone.
    int err = WriteAllAndSync(fd, bytes.data(), bytes.size());
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        error = DescribeError("Unable to write", target, err);
        ::unlink(temp.c_str());
        return false;
    }
    staged.temp = temp;
    staged.target = target;
    return true;
}

void DiscardStaged(StagedFile& staged) {
    if (!staged.temp.empty()) ::unlink(staged.temp.c_str());
    staged.temp.clear();
}

bool ReadFileHead(const std::string& path, size_t limit, Bytes& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.resize(limit);
    size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            bytes.clear();
            return false;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return true;
}

} // namespace store
