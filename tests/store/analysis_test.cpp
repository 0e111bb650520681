/*
 * Checks the photo analysis, which fills the workspace's pixel planes, luma and averages from
 * Picture2. One test checks a 3 x 2 photo against hand-worked numbers, one checks the hue wave at
 * the ends of its circle, and one checks seeded full photos against PlainAnalysis, a direct
 * pixel-by-pixel restatement. PlainAnalysis smooths planes 0..2 from neighbours that are already
 * smoothed, so its loop order shapes the result. It then takes planes 3..5 from that smoothed
 * colour and applies a contrast step to interior pixels only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "imaging/HSLcolor.h"
#include "store/Analysis.h"

namespace {

int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(Analysis, SmallPhotoGivesHandWorkedPlanes) {
    // A 3 x 2 photo; planes 0..2 and the luma, pixel by pixel. The interior from its left and
    // upper neighbours (0 at first), the top row from below, the left column
    // from the right; averages 665/7 = 95, 230/7 = 33, 320/7 = 46; the
    // contrast step only inside, wrapping both ways.
    const int expected[6][4] = {{32, 15, 35, 18},  {55, 10, 40, 35},   {144, 24, 5, 83},
                                {35, 55, 75, 84},  {181, 7, 14, 54},   {81, 237, 230, 76}};
    Workspace ws;
    ws.MaxX = 2;
    ws.MaxY = 1;
    const int32_t px[6] = {Rgb(10, 20, 30), Rgb(100, 0, 50), Rgb(200, 40, 0), Rgb(60, 90, 120), Rgb(30, 60, 90), Rgb(255, 0, 0)};
    for (int i = 0; i < 6; ++i) ws.Picture2.setPixel(i % 3, i / 3, px[i]);
    ws.Stroke(3, 1) = 8;   // outside the photo: not visited
    store::PhotoAverages avg;
    ASSERT_TRUE(store::AnalysePhoto(ws, nullptr, &avg));
    EXPECT_EQ(avg.pixelCount, 7);   // (0, 0) counted twice
    // Red sums to 665: 30 + 255 from the interior, 10 + 100 + 200 along the top row, and 10 + 60
    // down the left column.
    EXPECT_EQ(std::vector<int32_t>({avg.red, avg.green, avg.blue}), std::vector<int32_t>({95, 33, 46}));
    EXPECT_EQ(ws.RefLum, 52.0f);    // floor(368 / 7)
    for (int i = 0; i < 6; ++i) {
        const int x = i % 3, y = i / 3;
        // At (1, 1), red smooths to (0 + 30 + 0) / 3 = 10, and the contrast step gives 2 * 10 - 95
        // + 256 = 181.
        EXPECT_EQ(std::vector<int32_t>({ws.Plane(x, y, 0), ws.Plane(x, y, 1), ws.Plane(x, y, 2), ws.Luma(x, y)}),
                  std::vector<int32_t>(expected[i], expected[i] + 4)) << x << "," << y;
    }
    // Plane 3 comes from the smoothed colour before the contrast step: (10, 20, 30) at (1, 1).
    EXPECT_EQ(ws.Plane(1, 1, 3), std::nearbyint(HSLcolor::RGBToHSL(10, 20, 30).lum));
    EXPECT_EQ(ws.Stroke(3, 1), 8);
}

TEST(Analysis, HueWaveNearTheEndsOfTheCircle) {
    // Hue 64 is a quarter turn, so sin 90° * 127 + 128 = 255; hue 192 gives -127 + 128 = 1. Hue
    // 255 falls just short of a full turn, so 124.9 rounds to 125. Hue 0 at lum 0 gives 128 *
    // 0.999 = 127.87, which rounds to 128.
    for (const auto& [hue, lum, wave] : {std::tuple{0.f, 0.f, 128}, {255.f, 255.f, 125}, {64.f, 100.f, 255}, {192.f, 100.f, 1}})
        EXPECT_EQ(store::HueWave(hue, lum), wave) << hue << " " << lum;
}

// The analysis written out the plain way, pixel by pixel.
void PlainAnalysis(Workspace& ws) {
    const int maxX = ws.WholeMaxX(), maxY = ws.WholeMaxY();
    auto nearest = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
    float refLum = 0.0f;
    int32_t count = 0, red = 0, green = 0, blue = 0;
    auto visit = [&](int x, int y) {
        const HSLcolor::RGB c = HSLcolor::SplitColor(ws.Picture2.pixel(x, y));
        ws.Stroke(x, y) = 0;
        ws.ColorPlane(x, y) = 0;
        ws.Luma(x, y) = nearest(c.green * 0.5882 + c.red * 0.298 + c.blue * 0.1098);
        // The sum stays a float and is widened only for each addition, so it rounds like a float
        // accumulator and RefLum can be compared exactly.
        refLum = static_cast<float>(static_cast<double>(refLum) + ws.Luma(x, y));
        ++count;
        red += c.red; green += c.green; blue += c.blue;
        return c;
    };
    auto tone = [&](int x, int y) {
        // This reads the pixel's smoothed planes 0..2, so it must run after they are set and
        // before the contrast step rewrites them.
        const HSLcolor::HSL h = HSLcolor::RGBToHSL(ws.Plane(x, y, 0), ws.Plane(x, y, 1), ws.Plane(x, y, 2));
        ws.Plane(x, y, 3) = nearest(h.lum);
        ws.Plane(x, y, 5) = nearest(h.sat);
        ws.Plane(x, y, 4) = nearest((std::sin(h.hue / 256.0 * 360 * 3.14159 / 180) * 127 + 128) *
                                    (1 - (1 / (static_cast<double>(h.lum) + 1)) / 1000));
    };
    // Zeroing the first row and column gives the first interior pixels neighbours of 0; the edge
    // pass overwrites these values afterwards.
    for (int p = 0; p < 3; ++p) {
        for (int x = 0; x <= maxX; ++x) ws.Plane(x, 0, p) = 0;
        for (int y = 0; y <= maxY; ++y) ws.Plane(0, y, p) = 0;
    }
    // The loop runs column by column, so (x - 1, y) and (x, y - 1) are both smoothed before (x, y)
    // reads them.
    for (int x = 1; x <= maxX; ++x)
        for (int y = 1; y <= maxY; ++y) {
            const HSLcolor::RGB c = visit(x, y);
            const int own[3] = {c.red, c.green, c.blue};
            for (int p = 0; p < 3; ++p) ws.Plane(x, y, p) = nearest((ws.Plane(x - 1, y, p) + own[p] + ws.Plane(x, y - 1, p)) / 3.0);
            tone(x, y);
        }
    auto edge = [&](int x, int y, int nx, int ny) {
        const HSLcolor::RGB c = visit(x, y);
        const int own[3] = {c.red, c.green, c.blue};
        for (int p = 0; p < 3; ++p) ws.Plane(x, y, p) = nearest((ws.Plane(nx, ny, p) + own[p]) / 2.0);
        tone(x, y);
    };
    // The top row averages with the smoothed pixel below, then the left column with the pixel to
    // its right. (0, 0) is visited in both passes, so it counts twice, and its final value
    // averages with (1, 0) as set by the top pass.
    for (int x = 0; x <= maxX; ++x) edge(x, 0, x, 1);
    for (int y = 0; y <= maxY; ++y) edge(0, y, 1, y);
    ws.RefLum = static_cast<float>(std::floor(static_cast<double>(refLum) / count));
    const int32_t avg[3] = {nearest(red / static_cast<double>(count)), nearest(green / static_cast<double>(count)),
                            nearest(blue / static_cast<double>(count))};
    // Edge pixels skip the contrast step. Since 2 * v - avg lies in -255..510, adding 256 keeps
    // the operand of % positive.
    for (int x = 1; x <= maxX; ++x)
        for (int y = 1; y <= maxY; ++y)
            for (int p = 0; p < 3; ++p) ws.Plane(x, y, p) = (2 * ws.Plane(x, y, p) - avg[p] + 256) % 256;
}

// Seeded photos, smooth and noisy, over planes and a mask left from a previous one.
TEST(Analysis, EqualsThePlainPixelByPixelAnalysis) {
    std::mt19937 rng(15);
    for (int photo = 0; photo < 4; ++photo) {
        Workspace fast;
        std::uniform_int_distribution<int> noise(0, photo * 40 + 1), any(0, 255);
        const int base[3] = {any(rng), any(rng), any(rng)};
        for (int y = 0; y < Workspace::kHeight; ++y)
            for (int x = 0; x < Workspace::kWidth; ++x) {
                const int r = (base[0] + x / 3 + noise(rng)) % 256, g = (base[1] + y / 2 + noise(rng)) % 256,
                          b = (base[2] + (x ^ y) / 4 + noise(rng)) % 256;
                fast.Picture2.setPixel(x, y, Rgb(r, g, b));
            }
        // The mask and planes start full of stale values, so the comparison shows that both
        // analyses rewrite every element the same way.
        std::fill(fast.PaintMask.begin(), fast.PaintMask.end(), int16_t{5});
        std::fill(fast.PixelPlanes.begin(), fast.PixelPlanes.end(), 99);
        Workspace plain = fast;
        ASSERT_TRUE(store::AnalysePhoto(fast, nullptr));
        PlainAnalysis(plain);
        ASSERT_TRUE(fast.RefLum == plain.RefLum && fast.PixelPlanes == plain.PixelPlanes && fast.PixelLuma == plain.PixelLuma &&
                    fast.PaintMask == plain.PaintMask) << photo;
    }
}

} // namespace
