#include "store/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/SafeFile.h"

namespace store {

int OpenRegularFile(const std::string& path, uint64_t& size, std::string& error) {
    size = 0;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = DescribeError("Unable to read", path, errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        error = S_ISREG(st.st_mode) ? DescribeError("Unable to read", path, err)
                                    : "Unable to read " + path + ": it is not a plain file.";
        return -1;
    }
    // Reads of a regular file never block; later readers expect plain ones.
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = static_cast<uint64_t>(st.st_size);
    return fd;
}

bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, size, error);
    if (fd < 0) return false;
    // Sized by the file, not by the bound: a small file costs little.
    std::vector<uint8_t> data(static_cast<size_t>(std::min<uint64_t>(size, limit)));
    size_t done = 0;
    for (;;) {
        if (done == data.size()) {
            // A file grown since it was measured is read on, up to the bound.
            if (done >= limit) break;
            data.resize(std::min(limit, done + 65536));
        }
        const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = DescribeError("Unable to read", path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(done);
    bytes = std::move(data);
    return true;
}

} // namespace store
