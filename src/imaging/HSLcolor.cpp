/*
 * Converts colour components to a 0..255 hue, saturation and luminance model and back. RGBToHSL
 * sends components outside 0..255 to RGBToHSLStepwise. For bytes it reads luminance and saturation
 * from tables, which the same stepwise code fills for every pair of largest and smallest
 * component, and it works out only the hue. HSLToRGB takes the three values back to components,
 * scaled to bytes through ToByte. The tables are built once, on the first in-range call.
 */
#include "imaging/HSLcolor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/Nearest.h"

namespace HSLcolor {

float Max3(float a, float b, float c) {
    // Returns the largest of the three; on a tie either equal value serves.
    if (a <= b) return b >= c ? b : c;
    return a > c ? a : c;
}

float Min3(float a, float b, float c) {
    if (a >= b) return b <= c ? b : c;
    return a <= c ? a : c;
}

namespace {

// The colour model step by step, for components outside 0..255 that the
// tables below do not cover.
HSL RGBToHSLStepwise(int32_t red, int32_t green, int32_t blue) {
    // Components become fractions of 255 as floats, so later steps see the same rounded values
    // that the fraction table holds.
    const float r = static_cast<float>(red / 255.0);
    const float g = static_cast<float>(green / 255.0);
    const float b = static_cast<float>(blue / 255.0);
    const float max = Max3(r, g, b);
    const float min = Min3(r, g, b);
    const float l = static_cast<float>((static_cast<double>(max) + min) / 2.0);

    float s = 0.0f;
    float h = 0.0f;
    if (max != min) {
        const double spread = static_cast<double>(max) - min;
        // Saturation divides the spread by max + min at or below half luminance, and by 2 - max -
        // min above it.
        if (l <= 0.5f)
            s = static_cast<float>(spread / (static_cast<double>(max) + min));
        else
            s = static_cast<float>(spread / (2.0 - max - min));
        const float d = static_cast<float>(spread);
        // h is measured in sixths of the hue circle: -1..1 around red, 1..3 around green and 3..5
        // around blue.
        if (r == max)
            h = static_cast<float>((static_cast<double>(g) - b) / d);
        else if (g == max)
            h = static_cast<float>(2.0 + (static_cast<double>(b) - r) / d);
        else
            h = static_cast<float>(4.0 + (static_cast<double>(r) - g) / d);
    }

    // A negative hue gains 256 through the AND, so h just below 0 gives 255.
    const auto hue = static_cast<int32_t>(std::floor(h / 6.0 * 255.0)) & 255;
    HSL out;
    out.hue = static_cast<float>(hue);
    // Saturation and luminance are floored, never rounded, so l of 0.999 gives 254.
    out.sat = static_cast<float>(std::floor(s * 255.0));
    out.lum = static_cast<float>(std::floor(l * 255.0));
    return out;
}

// Luminance and saturation depend only on the largest and smallest
// component, and each component's fraction only on its byte: the same
// floats as the steps above, formed once.
struct Tables {
    std::array<float, 256> fraction{};     // float(v / 255)
    std::array<uint8_t, 256 * 256> lum{};  // [max * 256 + min], min <= max
    std::array<uint8_t, 256 * 256> sat{};
    Tables() {
        for (int v = 0; v < 256; ++v) fraction[static_cast<size_t>(v)] = static_cast<float>(v / 255.0);
        for (int max = 0; max < 256; ++max)
            for (int min = 0; min <= max; ++min) {
                // The lum and sat of (max, min, min) equal those of any colour with that largest
                // and smallest byte, because the hue branch does not touch them. Only entries with
                // min <= max are filled; the rest stay 0.
                const HSL hsl = RGBToHSLStepwise(max, min, min);
                lum[static_cast<size_t>(max * 256 + min)] = static_cast<uint8_t>(hsl.lum);
                sat[static_cast<size_t>(max * 256 + min)] = static_cast<uint8_t>(hsl.sat);
            }
    }
};

const Tables& ModelTables() {
    // A function-local static is initialised once, on the first call, even with several threads.
    static const Tables tables;
    return tables;
}

} // namespace

HSL RGBToHSL(int32_t red, int32_t green, int32_t blue) {
    // A negative component becomes a huge unsigned value, so one test catches both ends: -1 and
    // 256 both go stepwise.
    if ((static_cast<uint32_t>(red) | static_cast<uint32_t>(green) | static_cast<uint32_t>(blue)) > 255u)
        return RGBToHSLStepwise(red, green, blue);
    const Tables& t = ModelTables();
    const int32_t max = std::max(red, std::max(green, blue));
    const int32_t min = std::min(red, std::min(green, blue));
    const auto pair = static_cast<size_t>(max * 256 + min);
    HSL out;
    out.lum = t.lum[pair];
    out.sat = t.sat[pair];
    // A grey has no spread to divide by, so it returns before the hue step.
    if (max == min) return out;

    // Distinct bytes give distinct fractions, so "r = max" is red = max.
    const float* f = t.fraction.data();
    // d is formed in double from the table floats and then narrowed, as the stepwise float d is.
    const float d = static_cast<float>(static_cast<double>(f[max]) - f[min]);
    float h;
    if (red == max)
        h = static_cast<float>((static_cast<double>(f[green]) - f[blue]) / d);
    else if (green == max)
        h = static_cast<float>(2.0 + (static_cast<double>(f[blue]) - f[red]) / d);
    else
        h = static_cast<float>(4.0 + (static_cast<double>(f[red]) - f[green]) / d);
    // A negative hue gains 256 through the AND, so h just below 0 gives 255.
    out.hue = static_cast<float>(nearest::Floor(h / 6.0 * 255.0) & 255);
    return out;
}

namespace {
int32_t ToByte(float fraction) {
    return nearest::Int(fraction * 255.0);
}
} // namespace

RGB HSLToRGB(float hue, float sat, float lum) {
    float h = static_cast<float>(hue / 255.0 * 6.0);
    const float s = static_cast<float>(sat / 255.0);
    const float l = static_cast<float>(lum / 255.0);
    // Hue 0..255 maps h to 0..6; values above 5 move to -1..0, so the first branch covers the last
    // sixth. Hue 240 gives h of about 5.65, then -0.35, so blue is m1 + 0.35 d. Hue 255 gives h 6,
    // then 0, which is pure red.
    if (h > 5.0f) h = static_cast<float>(h - 6.0);
    if (s == 0.0f) return RGB{ToByte(l), ToByte(l), ToByte(l)};

    // m1 is the smallest component and m2 = 2l - m1 the largest, so l is their mean. Each branch
    // sets one component to m2, one to m1 and ramps the third.
    float m1;
    if (l <= 0.5f)
        m1 = static_cast<float>((1.0 - s) * l);
    else
        m1 = static_cast<float>(l - (1.0 - l) * s);
    const float m2 = static_cast<float>(2.0 * l - m1);
    const double d = static_cast<double>(m2) - m1; // deliberately kept in double
    const double hd = h;

    float r, g, b;
    if (h < 0.0f) {
        r = m2; g = m1; b = static_cast<float>(m1 - d * hd);
    } else if (h < 1.0f) {
        r = m2; g = static_cast<float>(m1 + d * hd); b = m1;
    } else if (h < 2.0f) {
        r = static_cast<float>(m1 - d * (hd - 2.0)); g = m2; b = m1;
    } else if (h < 3.0f) {
        r = m1; g = m2; b = static_cast<float>(m1 + d * (hd - 2.0));
    } else if (h < 4.0f) {
        r = m1; g = static_cast<float>(m1 - d * (hd - 4.0)); b = m2;
    } else {
        r = static_cast<float>(m1 + d * (hd - 4.0)); g = m1; b = m2;
    }
    return RGB{ToByte(r), ToByte(g), ToByte(b)};
}

} // namespace HSLcolor
