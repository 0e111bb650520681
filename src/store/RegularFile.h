#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every file the program reads (photos, the four files of a work, colour
// schemes) is read through here: opened without waiting, so a FIFO or a
// device answers at once, and read only when it is a regular file, never
// beyond a bound. A symbolic link is followed to the file it names.
namespace store {

// Opens `path` for reading. Returns the descriptor (close-on-exec), or -1
// with `error` saying why: missing, unreadable, or not a regular file.
// `size` gets the file's length.
int OpenRegularFile(const std::string& path, uint64_t& size, std::string& error);

// Reads at most `limit` bytes of a regular file into `bytes`.
bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, std::string& error);

} // namespace store
