#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Files of the picture store are written whole or not at all: the bytes go
// to a temporary file beside the target, every write is checked and flushed,
// and only then is the temporary renamed over the target.
namespace store {

using Bytes = std::vector<uint8_t>;

// A temporary file holding the complete new content of `target`.
struct StagedFile {
    std::string temp;
    std::string target;
};

// Writes `bytes` to a new temporary file in the target's folder. On failure
// nothing is left behind and `error` says why.
bool StageFile(const std::string& target, const Bytes& bytes, StagedFile& staged, std::string& error);
// Removes a staged file that will not be committed.
void DiscardStaged(StagedFile& staged);

// "<what> <path>: <the system's reason>", the form of every store error.
std::string DescribeError(const std::string& what, const std::string& path, int err);

// Writes all of `size` bytes to `fd` and flushes them to the disk. Returns 0,
// or the reason it stopped (a short write counts as a full disk).
int WriteAllAndSync(int fd, const void* data, size_t size);

// Reads at most `limit` bytes of a file. False when it cannot be opened or read.
bool ReadFileHead(const std::string& path, size_t limit, Bytes& bytes);

} // namespace store
