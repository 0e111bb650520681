#include "imaging/Brightness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "imaging/HSLcolor.h"
#include "paint/Workspace.h"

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

// 400 x 300 into 150 x 100: a preview pixel spans 2 2/3 source columns and
// exactly 3 rows. Column 2 counts a third toward preview column 1 and two
// thirds toward column 0, whose red is then (3 x 200 + red of column 2) / 4.
TEST(BrightnessScale, AreaAveragesPerChannelTiesToEven) {
    const Picture source = Draw(400, 300, [](int x, int y) {
        if (x < 2) return kBrick;
        if (x == 2) return JoinColor(y < 3 ? 26 : 30, 60, 190);  // red 626/4 = 156.5, then 630/4 = 157.5
        if (y == 297) return JoinColor(0, 0, 255);                 // one of the last three rows
        return kWall;
    });
    Picture preview(150, 100);
    ScaleInto(source, preview);
    EXPECT_EQ(preview.pixel(0, 0), JoinColor(156, 45, 70));  // 156.5 down to even
    EXPECT_EQ(preview.pixel(0, 1), JoinColor(158, 45, 70));  // 157.5 up to even
    // (1, 0): a third of column 2 and 3 1/3 columns of wall, in 400 parts.
    EXPECT_EQ(preview.pixel(1, 0), JoinColor(196, 182, 59));  // 195.75, 182.5 (to even), 58.75
    // The last preview row averages rows 297..299: blue is (255 + 40 + 40) / 3 = 111.67.
    EXPECT_EQ(preview.pixel(149, 99), JoinColor(147, 133, 112));
    EXPECT_EQ(preview.pixel(149, 98), kWall);  // and only the last
}

// Previews are visited column by column; Lmax and Lmin creep 0.1 a pixel.
TEST(BrightnessMeasure, MeanBasesAndCreepingRange) {
    const struct { const char* what; std::function<int32_t(int, int)> color; int32_t mean, b0, c0; bool dark; } cases[] = {
        {"brick left, door right", [](int x, int) { return x < 75 ? kBrick : kDoor; }, 112, 4, 0, false},  // 112.5 to even
        // Visited last, the door pulls Lmin from 130 down to 110: c0 = round(20 / 25.5).
        {"door band on the right", [](int x, int) { return x >= 140 ? kDoor : kWall; }, 129, 5, 1, false},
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
        {5, 4, 37, 37},       {10, 4, 100, 162.450479f},  // x 2^0.7
        {10, 4, 160, 255},    {5, 8, 110, 128.284271f},   // clamped; distance from M x 2^1.5
        {5, 8, 50, 0},        {0, 4, 200, 0},             // clamped below; B = 0: black
        {10, 0, 30, 162.450479f},                         // C = 0: every pixel at M x B
    };
    for (const auto& c : lums)
        EXPECT_FLOAT_EQ(Transform(Bases(100, 5, 4), c.b, c.c).Luminance(c.lum), c.expected) << c.b << " " << c.c << " " << c.lum;
    const struct { int b, c; int32_t color, expected; } colours[] = {
        {5, 4, JoinColor(255, 0, 0), JoinColor(254, 0, 0)},          // only the round trip
        {10, 4, JoinColor(200, 100, 50), JoinColor(234, 192, 172)},  // luminance 203.06
        {5, 8, JoinColor(200, 100, 50), JoinColor(221, 153, 120)},   // 100 + 25 x 2.83
    };
    for (const auto& c : colours)
        EXPECT_EQ(Transform(Bases(100, 5, 4), c.b, c.c).AdjustColor(c.color), c.expected) << c.b << " " << c.c << " " << c.color;
    EXPECT_FALSE(Transform(Bases(100, 5, 0), 9, 9).active());
}

// References move the other way: L' = 2 L - round(transform of L), clamped to 1..255.
TEST(BrightnessReferences, MoveAgainstTheChangeAndBoxesWithoutOneKeepNone) {
    const struct { Measurement bases; int b, c; int32_t reference, expected; } cases[] = {
        {Bases(100, 5, 4), 5, 4, kGrey(77), kGrey(77)},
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

// At the bases only the colour model's round trip changes; references move only when asked.
TEST(BrightnessApply, FlatDoesNothingAndTheSweepGoesRowByRow) {
    Workspace ws;
    ws.Picture2 = Draw(400, 300, [](int x, int y) {
        return x < 120 ? kBrick : (y >= 100 && y < 200) ? kDoor : (x == 399 && y == 299) ? JoinColor(255, 0, 0) : kWall;
    });
    ws.Picture1 = Draw(400, 300, [](int, int) { return JoinColor(1, 2, 3); });  // painted over everywhere
    ws.Boxes[2].reference = kGrey(100);
    const Workspace opened = ws;
    int rows = 0;
    EXPECT_FALSE(Apply(ws, Transform(Bases(100, 5, 0), 10, 3), true, [&] { ++rows; }));
    EXPECT_EQ(std::tie(rows, ws.Picture1, ws.Picture2, ws.Boxes, ws.PictureModified),
              std::tuple(0, opened.Picture1, opened.Picture2, opened.Boxes, false));
    ASSERT_TRUE(Apply(ws, Transform(Bases(120, 5, 4), 5, 4), true, {}));
    EXPECT_EQ(ws.Picture2.pixel(399, 299), JoinColor(254, 0, 0));
    EXPECT_TRUE(ws.Picture1 == ws.Picture2 && ws.Boxes[2].reference == kGrey(100) && ws.PictureModified);

    ws = opened;
    const Transform brighter(Bases(100, 5, 4), 10, 4);
    ASSERT_TRUE(Apply(ws, brighter, false, [&] {
        EXPECT_EQ(ws.Picture1, ws.Picture2);
        EXPECT_EQ(ws.Picture2.pixel(130, rows), brighter.AdjustColor(opened.Picture2.pixel(130, rows)));
        // the row below is still as it was
        EXPECT_TRUE(rows == 299 || ws.Picture2.pixel(130, rows + 1) == opened.Picture2.pixel(130, rows + 1)) << rows;
        ++rows;
    }));
    EXPECT_EQ(rows, 300);
    for (const auto& [x, y] : {std::pair{0, 0}, {200, 150}, {399, 0}})
        EXPECT_EQ(ws.Picture2.pixel(x, y), brighter.AdjustColor(opened.Picture2.pixel(x, y)));
    EXPECT_EQ(ws.Boxes[2].reference, kGrey(100));  // the check box was clear
}

TEST(BrightnessPreview, RedrawsFromTheOpeningPictureAndNeverPilesUp) {
    const Picture work = Draw(400, 300, [](int x, int y) { return y < 60 ? JoinColor(240, 230, 120) : x < 200 ? kBrick : kDoor; });
    Preview preview;
    preview.Open(work);
    Picture scaled(150, 100);
    ScaleInto(work, scaled);
    EXPECT_EQ(preview.picture(), scaled);
    const Measurement m = preview.measurement();
    ASSERT_EQ(m.contrastBase, Measure(scaled).contrastBase);
    ASSERT_NE(m.contrastBase, 0);
    ASSERT_TRUE(preview.Redraw(m.brightnessBase + 4, m.contrastBase + 2));
    ASSERT_TRUE(preview.Redraw(m.brightnessBase + 4, m.contrastBase + 2));  // twice is once
    const Transform t(m, m.brightnessBase + 4, m.contrastBase + 2);
    for (int y = 0; y < 100; y += 9)
        for (int x = 0; x < 150; x += 7) ASSERT_EQ(preview.picture().pixel(x, y), t.AdjustColor(scaled.pixel(x, y)));
    Preview flat;
    flat.Open(Draw(400, 300, [](int, int) { return kWall; }));
    EXPECT_FALSE(flat.Redraw(0, 20));
}

} // namespace
