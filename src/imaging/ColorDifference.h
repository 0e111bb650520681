#pragma once
#include <cstdint>

// CIELAB colours, conversions between them and the program's colour values,
// and the CIEDE2000 colour difference. Colour values are red + 256 green +
// 65536 blue, read as sRGB.
namespace ColorDifference {

struct Lab {
    double L = 0.0;
    double a = 0.0;
    double b = 0.0;
};

// sRGB colour value to CIELAB under the sRGB white point (D65, 2° observer).
Lab LabFromColor(int32_t color);

// CIELAB under D50 (the white of printing and of swatch files) to an sRGB
// colour value: Lab -> XYZ (D50) -> Bradford adaptation to D65 -> linear sRGB
// -> sRGB companding. A colour outside the sRGB gamut is clipped channel by
// channel; each channel is rounded to nearest, ties to even.
int32_t ColorFromLabD50(const Lab& lab);

// Red, green and blue of 0 to 1 to a colour value, each rounded to nearest
// (ties to even) after scaling to 255; values outside are clipped.
int32_t ColorFromUnitRgb(double r, double g, double b);

// Naive CMYK (each of 0 to 1) to an sRGB colour value: channel =
// 255 (1 - ink)(1 - black), rounded to nearest, ties to even. No press profile.
int32_t ColorFromCmyk(double c, double m, double y, double k);

// The CIEDE2000 difference of two CIELAB colours, with kL = kC = kH = 1.
double CIEDE2000(const Lab& one, const Lab& two);

} // namespace ColorDifference
