#pragma once
#include <cstdint>
#include <span>
#include <string>

// Checks that a picture file holds all the data its headers promise. The
// decoders fill a cut-off picture with grey and call it a success; the
// picture store refuses such a file instead of opening half a photo.
namespace store {

// An empty result means complete; otherwise the reason for the user.
// Kinds it does not know are left to the decoder.
std::string CheckComplete(std::span<const uint8_t> file);

// libjpeg-turbo's own default limit: no camera or encoder writes more scans.
inline constexpr int kMaxJpegScans = 500;

// CheckComplete for a JPEG, refusing one of more than kMaxJpegScans scans, with the memory its decoder holds for the whole
// picture at once, whatever the output scale: the coefficients of every
// block, for a progressive or multi-scan file; 0 for a single-scan
// sequential file, decoded row by row. One walk through the data gives both.
std::string CheckJpeg(std::span<const uint8_t> file, uint64_t& wholeImageBytes);

// The same for a BMP file read as a stream: its first bytes (headers
// included) and its length.
std::string CheckBmpComplete(std::span<const uint8_t> head, uint64_t fileSize);

} // namespace store
