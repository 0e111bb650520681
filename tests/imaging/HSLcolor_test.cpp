#include "imaging/HSLcolor.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <tuple>

#include "imaging/Nearest.h"

using namespace HSLcolor;

namespace {

TEST(HSLcolor, WorkedColoursBothWays) {
    const struct { int r, g, b; float hue, sat, lum; } there[] = {
        {255, 0, 0, 0, 255, 127},     {0, 255, 0, 85, 255, 127},    {0, 0, 255, 170, 255, 127},
        {255, 0, 1, 255, 255, 127},   // negative h wraps to 255, not 254
        {200, 100, 50, 14, 153, 125}, {50, 100, 200, 155, 153, 125}};
    for (const auto& c : there) {
        const HSL out = RGBToHSL(c.r, c.g, c.b);
        EXPECT_TRUE(out.hue == c.hue && out.sat == c.sat && out.lum == c.lum)
            << c.r << "," << c.g << "," << c.b << ": " << out.hue << " " << out.sat << " " << out.lum;
    }
    // Pure red loses one step there and back.
    EXPECT_EQ(std::tuple(JoinColor(HSLToRGB(0, 255, 127)), JoinColor(HSLToRGB(14, 153, 125)), JoinColor(HSLToRGB(155, 153, 125))),
              std::tuple(JoinColor(254, 0, 0), JoinColor(200, 99, 50), JoinColor(50, 103, 200)));
    for (int v = 0; v <= 255; ++v) {
        const HSL grey = RGBToHSL(v, v, v);
        ASSERT_TRUE(grey.hue == 0 && grey.sat == 0 && grey.lum == v) << v;
        ASSERT_EQ(JoinColor(HSLToRGB(grey)), JoinColor(v, v, v));
    }
}

// FNV-1a over 32-bit words, byte by byte from the low end.
struct Fnv {
    uint64_t h = 14695981039346656037ull;
    void Add(uint32_t v) {
        for (int i = 0; i < 4; ++i) h = (h ^ ((v >> (8 * i)) & 255u)) * 1099511628211ull;
    }
    void Add(float f) { Add(std::bit_cast<uint32_t>(f)); }
};

// Recorded from the earlier step-by-step arithmetic (one float per step, no
// tables): all 16.7 million colours, red outermost, and four out of range.
TEST(HSLcolor, EveryColourConvertsAsTheStepByStepModelDid) {
    Fnv sum;
    auto add = [&](int r, int g, int b) {
        const HSL c = RGBToHSL(r, g, b);
        sum.Add(c.hue), sum.Add(c.sat), sum.Add(c.lum);
    };
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) add(r, g, b);
    for (const auto& [r, g, b] : {std::tuple{256, 0, 0}, {-1, 10, 20}, {300, 300, 300}, {0, 0, 511}}) add(r, g, b);
    EXPECT_EQ(sum.h, 0xb753e11ffee27e3cull);
}

// The same for the way back: every whole hue, saturation and luminance, then
// 200000 fractional ones drawn from the raw Mersenne Twister output.
TEST(HSLcolor, WayBackConvertsAsTheStepByStepModelDid) {
    Fnv sum;
    auto add = [&](float h, float s, float l) {
        const RGB c = HSLToRGB(h, s, l);
        sum.Add(static_cast<uint32_t>(c.red)), sum.Add(static_cast<uint32_t>(c.green)), sum.Add(static_cast<uint32_t>(c.blue));
    };
    for (int h = 0; h < 256; ++h)
        for (int s = 0; s < 256; ++s)
            for (int l = 0; l < 256; ++l) add(static_cast<float>(h), static_cast<float>(s), static_cast<float>(l));
    std::mt19937 rng(7);
    auto any = [&] { return static_cast<float>(rng() >> 8) * (255.0f / 16777216.0f); };
    for (int i = 0; i < 200000; ++i) {
        const float h = any(), s = any(), l = any();
        add(h, s, l);
    }
    EXPECT_EQ(sum.h, 0x0ab05b03a458f0ccull);
}

// Every quarter step over the range of colours and planes, and its neighbours.
TEST(Nearest, EqualsNearbyintTiesToEven) {
    for (int q = -4 * 1024; q <= 4 * 1024; ++q) {
        const double v = q / 4.0;
        for (const double d : {v, std::nextafter(v, 1e9), std::nextafter(v, -1e9)}) {
            ASSERT_EQ(nearest::Even(d), std::nearbyint(d)) << d;
            ASSERT_EQ(nearest::Floor(d), std::floor(d)) << d;
        }
        const float f = static_cast<float>(v);
        for (const float e : {f, std::nextafter(f, 1e9f), std::nextafter(f, -1e9f)}) ASSERT_EQ(nearest::Even(e), std::nearbyint(e)) << e;
    }
}

} // namespace
