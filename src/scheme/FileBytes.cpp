/*
 * Thin wrappers that pass straight to the store's regular-file reader and file-replacing writer,
 * keeping the scheme code's calls to one header.
 */
#include "scheme/FileBytes.h"

#include "store/RegularFile.h"
#include "store/ReplaceFile.h"

namespace FileBytes {

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes, std::string& problem) {
    return store::ReadRegularFile(path, maxBytes, bytes, problem);
}

bool CommitFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& problem) {
    return store::ReplaceFileWith(path, bytes, false, problem);
}

} // namespace FileBytes
