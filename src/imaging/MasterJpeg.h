#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Picture.h"

// A picture as JPEG bytes in memory and back, through libjpeg-turbo: the
// full-size photo kept beside a saved work, and the full-size export.
namespace imaging {

// The quality the full-size photo is kept at.
inline constexpr int kMasterQuality = 92;
// The longest side a kept photo may have when it is read back.
inline constexpr int kMasterLongestSide = 4000;

enum class ChromaSampling { Full, Half };  // 4:4:4 or 4:2:0

// JPEG bytes of `picture` (colour values) at `quality`. The kept photo
// takes full chroma, so that saving it again and again does not blur its
// colour edges, which the paint follows. Empty when the codec fails.
std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality = kMasterQuality,
                                ChromaSampling sampling = ChromaSampling::Full);

// Reads JPEG bytes into `out` (colour values). False, with `out` untouched
// and the reason in `error`, when the bytes are not a readable JPEG or the
// picture is larger than `longest` pixels on a side.
bool DecodeJpeg(const uint8_t* data, size_t size, Picture& out, std::string& error,
                int longest = kMasterLongestSide);

} // namespace imaging
