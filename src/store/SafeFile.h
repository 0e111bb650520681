#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The small pieces every file of the store is written and read with.
namespace store {

using Bytes = std::vector<uint8_t>;

// "<what> <path>: <the system's reason>", the form of every store error.
std::string DescribeError(const std::string& what, const std::string& path, int err);

// Writes all of `size` bytes to `fd` and flushes them to the disk. Returns 0,
// or the reason it stopped (a short write counts as a full disk).
int WriteAllAndSync(int fd, const void* data, size_t size);

// Reads at most `limit` bytes of a regular file. False when it cannot be
// opened or read, or is not a regular file.
bool ReadFileHead(const std::string& path, size_t limit, Bytes& bytes);

} // namespace store
