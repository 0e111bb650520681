/*
 * Formats store errors as "<what> <path>: <reason>", writes a whole buffer to a descriptor and
 * flushes it, and reads the start of a regular file with only a yes or no answer.
 */
#include "store/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "store/RegularFile.h"

namespace store {

std::string DescribeError(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

int WriteAllAndSync(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        // An interrupted write is retried from the same offset.
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes would loop forever, so it is reported as ENOSPC.
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

bool ReadFileHead(const std::string& path, size_t limit, Bytes& bytes) {
    // ReadRegularFile's error text is dropped here, so callers only see false.
    std::string ignored;
    return ReadRegularFile(path, limit, bytes, ignored);
}

} // namespace store
