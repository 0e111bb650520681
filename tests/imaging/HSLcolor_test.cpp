#include "imaging/HSLcolor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "imaging/Nearest.h"
#include "imaging/ReferenceHSL.h"

using namespace HSLcolor;

namespace {

struct ToHslCase {
    int r, g, b;
    float hue, sat, lum;
};

class RgbToHsl : public ::testing::TestWithParam<ToHslCase> {};

TEST_P(RgbToHsl, GivesWorkedValues) {
    const auto& c = GetParam();
    const HSL out = RGBToHSL(c.r, c.g, c.b);
    EXPECT_EQ(out.hue, c.hue);
    EXPECT_EQ(out.sat, c.sat);
    EXPECT_EQ(out.lum, c.lum);
}

INSTANTIATE_TEST_SUITE_P(Examples, RgbToHsl, ::testing::Values(
    ToHslCase{255, 0, 0, 0, 255, 127},
    ToHslCase{0, 255, 0, 85, 255, 127},
    ToHslCase{0, 0, 255, 170, 255, 127},
    ToHslCase{255, 255, 0, 42, 255, 127},
    ToHslCase{0, 255, 255, 127, 255, 127},
    ToHslCase{255, 0, 255, 213, 255, 127},
    ToHslCase{255, 0, 1, 255, 255, 127},   // negative h wraps to 255, not 254
    ToHslCase{200, 100, 50, 14, 153, 125},
    ToHslCase{50, 100, 200, 155, 153, 125},
    ToHslCase{255, 255, 255, 0, 0, 255},
    ToHslCase{0, 0, 0, 0, 0, 0}));

struct ToRgbCase {
    float hue, sat, lum;
    int r, g, b;
};

class HslToRgb : public ::testing::TestWithParam<ToRgbCase> {};

TEST_P(HslToRgb, GivesWorkedValues) {
    const auto& c = GetParam();
    const RGB out = HSLToRGB(c.hue, c.sat, c.lum);
    EXPECT_EQ(out.red, c.r);
    EXPECT_EQ(out.green, c.g);
    EXPECT_EQ(out.blue, c.b);
}

INSTANTIATE_TEST_SUITE_P(Examples, HslToRgb, ::testing::Values(
    ToRgbCase{0, 255, 127, 254, 0, 0},       // pure red loses one step there and back
    ToRgbCase{14, 153, 125, 200, 99, 50},
    ToRgbCase{155, 153, 125, 50, 103, 200},
    ToRgbCase{0, 0, 255, 255, 255, 255}));

TEST(HSLcolor, EveryGreyGoesThereAndBackExactly) {
    for (int v = 0; v <= 255; ++v) {
        const HSL hsl = RGBToHSL(v, v, v);
        ASSERT_EQ(hsl.hue, 0) << v;
        ASSERT_EQ(hsl.sat, 0) << v;
        ASSERT_EQ(hsl.lum, v) << v;
        const RGB back = HSLToRGB(hsl);
        ASSERT_EQ(back.red, v);
        ASSERT_EQ(back.green, v);
        ASSERT_EQ(back.blue, v);
    }
}

TEST(HSLcolor, Hue255IsHue0) {
    for (float sat : {40.0f, 128.0f, 255.0f})
        for (float lum : {30.0f, 127.0f, 128.0f, 220.0f}) {
            const RGB a = HSLToRGB(0, sat, lum);
            const RGB b = HSLToRGB(255, sat, lum);
            EXPECT_EQ(JoinColor(a), JoinColor(b)) << sat << " " << lum;
        }
}

// The whole colour cube, in steps that still reach every byte value on each
// axis: every result must be a whole number in range, both ways.
TEST(HSLcolor, WholeCubeStaysWholeAndInRange) {
    auto whole = [](float v) { return v == std::floor(v) && v >= 0 && v <= 255; };
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; b += (g % 17 == 0 ? 1 : 15)) {
                const HSL hsl = RGBToHSL(r, g, b);
                ASSERT_TRUE(whole(hsl.hue) && whole(hsl.sat) && whole(hsl.lum)) << r << "," << g << "," << b;
                const RGB back = HSLToRGB(hsl);
                ASSERT_TRUE(back.red >= 0 && back.red <= 255 && back.green >= 0 && back.green <= 255 &&
                            back.blue >= 0 && back.blue <= 255)
                    << r << "," << g << "," << b;
            }
}

TEST(HSLcolor, Max3AndMin3) {
    const float cases[][5] = {{1, 2, 3, 3, 1}, {3, 2, 1, 3, 1}, {2, 3, 1, 3, 1}, {0.5f, 0.25f, 0.5f, 0.5f, 0.25f}};
    for (const auto& t : cases) {
        EXPECT_EQ(Max3(t[0], t[1], t[2]), t[3]);
        EXPECT_EQ(Min3(t[0], t[1], t[2]), t[4]);
    }
    EXPECT_EQ(JoinColor(SplitColor(0x00336699)), 0x00336699);
    EXPECT_EQ(SplitColor(0x00336699).red, 0x99);
}

// Under the sanitizers every step is many times slower: there every
// seventh blue value is checked, and every grey and every extreme.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kBlueStep = 7;
#else
constexpr int kBlueStep = 1;
#endif

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The conversion that the analysis and the renderers run per pixel takes
// shortcuts (tables, one division); it must equal the colour model written
// out step by step on every one of the 16.7 million colours.
TEST(HSLcolor, EveryColourMatchesTheStepByStepModel) {
    long checked = 0;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; b += (b == 0 || b >= 254 || b == r || b == g) ? 1 : kBlueStep) {
                const HSL fast = RGBToHSL(r, g, b);
                const HSL plain = reference::RGBToHSL(r, g, b);
                ++checked;
                if (!SameBits(fast.hue, plain.hue) || !SameBits(fast.sat, plain.sat) || !SameBits(fast.lum, plain.lum)) {
                    FAIL() << r << "," << g << "," << b << ": " << fast.hue << " " << fast.sat << " " << fast.lum
                           << " instead of " << plain.hue << " " << plain.sat << " " << plain.lum;
                }
            }
    if (kBlueStep == 1) {
        EXPECT_EQ(checked, 256L * 256 * 256);
    }
}

// Components out of range take the step-by-step road and still agree.
TEST(HSLcolor, OutOfRangeComponentsFollowTheSameSteps) {
    for (const auto& [r, g, b] : {std::tuple{256, 0, 0}, {-1, 10, 20}, {300, 300, 300}, {0, 0, 511}}) {
        const HSL fast = RGBToHSL(r, g, b), plain = reference::RGBToHSL(r, g, b);
        EXPECT_TRUE(SameBits(fast.hue, plain.hue) && SameBits(fast.sat, plain.sat) && SameBits(fast.lum, plain.lum))
            << r << "," << g << "," << b;
    }
}

// Every whole hue, saturation and luminance, and random fractional ones such
// as the reference step passes, convert back as the step-by-step model does.
TEST(HSLcolor, WayBackMatchesTheStepByStepModel) {
    for (int h = 0; h < 256; ++h)
        for (int s = 0; s < 256; ++s)
            for (int l = 0; l < 256; l += kBlueStep) {
                const RGB fast = HSLToRGB(static_cast<float>(h), static_cast<float>(s), static_cast<float>(l));
                const RGB plain = reference::HSLToRGB(static_cast<float>(h), static_cast<float>(s), static_cast<float>(l));
                if (JoinColor(fast) != JoinColor(plain)) {
                    FAIL() << h << "," << s << "," << l;
                }
            }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(0.0f, 255.0f);
    for (int i = 0; i < 200000; ++i) {
        const float h = any(rng), s = any(rng), l = any(rng);
        ASSERT_EQ(JoinColor(HSLToRGB(h, s, l)), JoinColor(reference::HSLToRGB(h, s, l))) << h << "," << s << "," << l;
    }
}

// The rounding without a library call equals nearbyint (ties to even) on
// every quarter step over the range of colours, lumas and plane values, and
// around the ties themselves.
TEST(Nearest, EqualsNearbyintTiesToEven) {
    for (int q = -4 * 1024; q <= 4 * 1024; ++q) {
        const double v = q / 4.0;
        ASSERT_EQ(nearest::Even(v), std::nearbyint(v)) << v;
        ASSERT_EQ(nearest::Even(static_cast<float>(v)), std::nearbyint(static_cast<float>(v))) << v;
        const double above = std::nextafter(v, 1e9), below = std::nextafter(v, -1e9);
        ASSERT_EQ(nearest::Even(above), std::nearbyint(above)) << v;
        ASSERT_EQ(nearest::Even(below), std::nearbyint(below)) << v;
        const float fa = std::nextafter(static_cast<float>(v), 1e9f), fb = std::nextafter(static_cast<float>(v), -1e9f);
        ASSERT_EQ(nearest::Even(fa), std::nearbyint(fa)) << v;
        ASSERT_EQ(nearest::Even(fb), std::nearbyint(fb)) << v;
        ASSERT_EQ(nearest::Floor(v), std::floor(v)) << v;
        ASSERT_EQ(nearest::Floor(above), std::floor(above)) << v;
        ASSERT_EQ(nearest::Floor(below), std::floor(below)) << v;
    }
}

} // namespace
