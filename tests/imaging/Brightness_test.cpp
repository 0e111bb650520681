#include "imaging/Brightness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "imaging/HSLcolor.h"
#include "model/Workspace.h"

using namespace BrightnessContrast;
using HSLcolor::JoinColor;

namespace {

// Photo colours, none grey: brick (lum 115), blue door (110), sunlit wall (130).
constexpr int32_t kBrick = JoinColor(200, 40, 30);
constexpr int32_t kDoor = JoinColor(30, 60, 190);
constexpr int32_t kWall = JoinColor(220, 200, 40);
constexpr int32_t kGrey(int v) { return JoinColor(v, v, v); }

Picture Draw(int width, int height, const std::function<int32_t(int, int)>& color) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.setPixel(x, y, color(x, y));
    return p;
}

Measurement Bases(int32_t mean, int32_t b0, int32_t c0) { return {mean, 0.0, 255.0, b0, c0, false}; }

// Previews are visited column by column; Lmax and Lmin creep 0.1 a pixel.
TEST(BrightnessMeasure, MeanBasesAndCreepingRange) {
    const struct { const char* what; std::function<int32_t(int, int)> color; int32_t mean, b0, c0; bool dark; } cases[] = {
        // Lmin stops at 117.3; Lmax creeps to 129.999..., which as a float is
        // 130 and stops: c0 = 0 (as doubles it would creep on, c0 = 1).
        {"door stroke in the wall", [](int x, int y) { return x == 14 || (x == 15 && y < 27) ? kDoor : kWall; },
         130, 5, 0, false},
        // M = 10 would give b0 = 0: taken as 1.
        {"night", [](int x, int) { return x < 75 ? JoinColor(20, 8, 4) : JoinColor(16, 6, 2); }, 10, 1, 0, true},
    };
    for (const auto& c : cases) {
        const Measurement m = Measure(Draw(150, 100, c.color));
        EXPECT_EQ(std::tuple(m.mean, m.brightnessBase, m.contrastBase, m.darkPicture), std::tuple(c.mean, c.b0, c.c0, c.dark)) << c.what;
    }
}

// L' = (M + C (L - M)) B with M = 100, b0 = 5, c0 = 4: on luminances, and
// on whole colours, which keep hue and saturation ((200, 100, 50) is hue 14,
// saturation 153, luminance 125).
TEST(BrightnessTransform, LuminanceAroundTheMean) {
    const struct { int b, c; float lum, expected; } lums[] = {
        {10, 4, 100, 162.450479f}, {10, 4, 160, 255}, {5, 8, 50, 0},  // x 2^0.7; clamped above and below
    };
    for (const auto& c : lums)
        EXPECT_FLOAT_EQ(Transform(Bases(100, 5, 4), c.b, c.c).Luminance(c.lum), c.expected) << c.b << " " << c.c << " " << c.lum;
    EXPECT_EQ(Transform(Bases(100, 5, 4), 10, 4).AdjustColor(JoinColor(200, 100, 50)), JoinColor(234, 192, 172));  // luminance 203.06
    EXPECT_FALSE(Transform(Bases(100, 5, 0), 9, 9).active());
}

// References move the other way: L' = 2 L - round(transform of L), clamped to 1..255.
TEST(BrightnessReferences, MoveAgainstTheChangeAndBoxesWithoutOneKeepNone) {
    const struct { Measurement bases; int b, c; int32_t reference, expected; } cases[] = {
        {Bases(100, 5, 4), 10, 4, JoinColor(200, 100, 50), JoinColor(75, 37, 19)},  // 250 - 203 = 47
        {Bases(100, 5, 4), 5, 4, 0, 0},                    // no reference stays none
        {Bases(50, 2, 1), 2, 20, kGrey(100), kGrey(1)},    // far below 0: the darkest reference
        {Bases(200, 8, 1), 8, 20, kGrey(100), kGrey(255)},
    };
    for (const auto& c : cases) {
        ColorBoxes boxes = StartupColorBoxes();
        boxes[3].reference = c.reference;
        boxes[12].reference = kGrey(100);  // the last box is moved too
        const Transform t(c.bases, c.b, c.c);
        AdjustReferences(boxes, t);
        EXPECT_EQ(boxes[3].reference, c.expected) << c.b << " " << c.c << " " << c.reference;
        EXPECT_EQ(std::pair(boxes[1].reference, boxes[12].reference), std::pair(0, t.AdjustReference(kGrey(100))));
    }
}

// References move only when asked.
TEST(BrightnessApply, FlatDoesNothingAndTheSweepGoesRowByRow) {
    Workspace ws;
    ws.Picture2 = Draw(400, 300, [](int x, int y) { return x < 120 ? kBrick : (y >= 100 && y < 200) ? kDoor : kWall; });
    ws.Picture1 = Draw(400, 300, [](int, int) { return JoinColor(1, 2, 3); });  // painted over everywhere
    ws.Boxes[2].reference = kGrey(100);
    const Workspace opened = ws;
    int rows = 0;
    EXPECT_FALSE(Apply(ws, Transform(Bases(100, 5, 0), 10, 3), true, [&] { ++rows; }));
    EXPECT_EQ(std::tie(rows, ws.Picture1, ws.Picture2, ws.Boxes, ws.PictureModified),
              std::tuple(0, opened.Picture1, opened.Picture2, opened.Boxes, false));
    const Transform brighter(Bases(100, 5, 4), 10, 4);
    ASSERT_TRUE(Apply(ws, brighter, false, [&] {
        EXPECT_EQ(ws.Picture1, ws.Picture2);
        EXPECT_EQ(ws.Picture2.pixel(130, rows), brighter.AdjustColor(opened.Picture2.pixel(130, rows)));
        // the row below is still as it was
        EXPECT_TRUE(rows == 299 || ws.Picture2.pixel(130, rows + 1) == opened.Picture2.pixel(130, rows + 1)) << rows;
        ++rows;
    }));
    EXPECT_EQ(std::pair(rows, ws.Boxes[2].reference), std::pair(300, kGrey(100)));  // the check box was clear
}

TEST(BrightnessPreview, RedrawsFromTheOpeningPictureAndNeverPilesUp) {
    const Picture work = Draw(400, 300, [](int x, int y) { return y < 60 ? JoinColor(240, 230, 120) : x < 200 ? kBrick : kDoor; });
    Preview preview;
    preview.Open(work);
    Picture scaled(150, 100);
    ScaleInto(work, scaled);
    const Measurement m = preview.measurement();
    ASSERT_TRUE(preview.Redraw(m.brightnessBase + 4, m.contrastBase + 2));
    ASSERT_TRUE(preview.Redraw(m.brightnessBase + 4, m.contrastBase + 2));  // twice is once
    const Transform t(m, m.brightnessBase + 4, m.contrastBase + 2);
    for (int y = 0; y < 100; y += 9)
        for (int x = 0; x < 150; x += 7) ASSERT_EQ(preview.picture().pixel(x, y), t.AdjustColor(scaled.pixel(x, y)));
}

} // namespace
