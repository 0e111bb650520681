#pragma once
#include <cstdint>

#include "imaging/Nearest.h"

// The luma the painting reads from a photo pixel. The analysis keeps it per
// work-picture pixel; the full-size render forms it for every photo pixel the
// same way, so that both recolour a pixel of one colour alike.
namespace imaging {

inline constexpr double kLumaRed = 0.298;
inline constexpr double kLumaGreen = 0.5882;
inline constexpr double kLumaBlue = 0.1098;

// nearest(0.5882 green + 0.298 red + 0.1098 blue): each product in double,
// added in that order.
inline int32_t PhotoLuma(int32_t red, int32_t green, int32_t blue) {
    return nearest::Int(green * kLumaGreen + red * kLumaRed + blue * kLumaBlue);
}

} // namespace imaging
