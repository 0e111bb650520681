#pragma once
// The colour model written out step by step, one float per step, with no
// tables and no shortcuts: what the program's fast conversions must equal.
#include <cmath>
#include <cstdint>

#include "imaging/HSLcolor.h"

namespace reference {

inline float Max3(float a, float b, float c) {
    if (a <= b) return b >= c ? b : c;
    return a > c ? a : c;
}

inline float Min3(float a, float b, float c) {
    if (a >= b) return b <= c ? b : c;
    return a <= c ? a : c;
}

inline HSLcolor::HSL RGBToHSL(int32_t red, int32_t green, int32_t blue) {
    const float r = static_cast<float>(red / 255.0);
    const float g = static_cast<float>(green / 255.0);
    const float b = static_cast<float>(blue / 255.0);
    const float max = Max3(r, g, b);
    const float min = Min3(r, g, b);
    const float l = static_cast<float>((static_cast<double>(max) + min) / 2.0);
    float s = 0.0f;
    float h = 0.0f;
    if (max != min) {
        if (l <= 0.5f)
            s = static_cast<float>((static_cast<double>(max) - min) / (static_cast<double>(max) + min));
        else
            s = static_cast<float>((static_cast<double>(max) - min) / (2.0 - max - min));
        const float d = static_cast<float>(static_cast<double>(max) - min);
        if (r == max)
            h = static_cast<float>((static_cast<double>(g) - b) / d);
        else if (g == max)
            h = static_cast<float>(2.0 + (static_cast<double>(b) - r) / d);
        else
            h = static_cast<float>(4.0 + (static_cast<double>(r) - g) / d);
    }
    HSLcolor::HSL out;
    out.hue = static_cast<float>(static_cast<int32_t>(std::floor(h / 6.0 * 255.0)) & 255);
    out.sat = static_cast<float>(std::floor(s * 255.0));
    out.lum = static_cast<float>(std::floor(l * 255.0));
    return out;
}

inline HSLcolor::RGB HSLToRGB(float hue, float sat, float lum) {
    auto byte = [](float f) { return static_cast<int32_t>(std::nearbyint(f * 255.0)); };
    float h = static_cast<float>(hue / 255.0 * 6.0);
    const float s = static_cast<float>(sat / 255.0);
    const float l = static_cast<float>(lum / 255.0);
    if (h > 5.0f) h = static_cast<float>(h - 6.0);
    if (s == 0.0f) return {byte(l), byte(l), byte(l)};
    const float m1 = l <= 0.5f ? static_cast<float>((1.0 - s) * l) : static_cast<float>(l - (1.0 - l) * s);
    const float m2 = static_cast<float>(2.0 * l - m1);
    const double d = static_cast<double>(m2) - m1;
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
    return {byte(r), byte(g), byte(b)};
}

inline HSLcolor::RGB Split(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<int32_t>(u & 255u), static_cast<int32_t>((u >> 8) & 255u), static_cast<int32_t>((u >> 16) & 255u)};
}

inline int32_t Join(const HSLcolor::RGB& c) { return c.red + 256 * c.green + 65536 * c.blue; }

} // namespace reference
