// The full-size render puts the paint's border on the photo's own edges, and
// keeps fine dark detail unpainted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "paint/MasterScene.h"

namespace {

using namespace painttest;

constexpr int kScale = 4;
constexpr int kW = Workspace::kWidth * kScale, kH = Workspace::kHeight * kScale;
constexpr int kLineX = 601;  // a crack one photo pixel wide, in the wall

// Wall up and to the left of a diagonal edge, blue trim below it.
bool Wall(int x, int y) { return y + 0.5 < -0.7 * (x + 0.5) + 1100; }

int32_t EdgePhoto(int x, int y) {
    if (!Wall(x, y)) return Grainy(60, 110, 170, x, y);
    if (x == kLineX) return Grainy(40, 35, 30, x, y);
    return Grainy(220, 200, 40, x, y);
}

// The paint follows the wall's edge along the trim: a stroke a few work
// pixels inside the wall, all along it.
class MasterEdgeTest : public ::testing::Test {
protected:
    MasterEdgeTest() : scene(DrawMaster(kW, kH, EdgePhoto)) {
        scene.ws.BlendEdges = false;
        scene.SetBox(1, HSLcolor::JoinColor(200, 60, 90), HSLcolor::JoinColor(220, 200, 40));
        // The crack stops the roller: one stroke on each side of it.
        for (const auto& [from, to] : {std::pair{40.0f, 145.0f}, std::pair{157.0f, 270.0f}}) {
            std::vector<std::pair<float, float>> path;
            for (float x = from; x <= to; x += 4) path.emplace_back(x, -0.7f * x + 275 - 6);
            scene.Stroke(path);
        }
    }
    // The share of photo columns whose lowest painted pixel near the edge
    // lies within one pixel of the wall's last pixel.
    double OnEdge(const std::function<bool(int, int)>& painted) const {
        int columns = 0, within = 0;
        for (int x = 50 * kScale; x < 260 * kScale; ++x) {
            if (std::abs(x - kLineX) <= 10 * kScale) continue;
            int edge = 0;
            while (Wall(x, edge + 1)) ++edge;
            int last = edge - 16;
            for (int y = edge + 16; y > edge - 16; --y)
                if (painted(x, y)) {
                    last = y;
                    break;
                }
            ++columns;
            if (std::abs(last - edge) <= 1) ++within;
        }
        return static_cast<double>(within) / columns;
    }
    MasterScene scene;
};

TEST_F(MasterEdgeTest, BorderFollowsTheEdgeWhereTheMaskCouldNot) {
    const Picture render = scene.Render();
    const double voted = OnEdge([&](int x, int y) { return render.pixel(x, y) != scene.master.pixel(x, y); });
    EXPECT_GE(voted, 0.95);

    // The work pixel's own box, blown up, misses the edge by up to a work pixel.
    const Workspace& ws = scene.ws;
    const double blownUp = OnEdge([&](int x, int y) {
        return ws.Stroke(x / kScale, y / kScale) > 0 && ws.ColorPlane(x / kScale, y / kScale) == 1;
    });
    EXPECT_LT(blownUp, 0.95);
}

// Blending the paint's border does not smear paint over the crack either.
TEST_F(MasterEdgeTest, CrackInThePaintedWallStaysUnpainted) {
    scene.ws.BlendEdges = true;
    const Picture render = scene.Render();
    int rows = 0;
    for (int y = 0; y < kH; ++y) {
        if (!Wall(kLineX + 8, y + 8)) continue;
        const bool left = render.pixel(kLineX - 6, y) != scene.master.pixel(kLineX - 6, y);
        const bool right = render.pixel(kLineX + 6, y) != scene.master.pixel(kLineX + 6, y);
        if (!left || !right) continue;
        ++rows;
        EXPECT_EQ(render.pixel(kLineX, y), scene.master.pixel(kLineX, y)) << "row " << y;
    }
    EXPECT_GE(rows, 10 * kScale);  // the stroke crossed the crack
}

// On flat colour the blended border ramps from paint to photo over about
// one work pixel; without Blend Edges it is a step.
TEST(MasterBlend, FlatBorderRampsOverOneWorkPixel) {
    constexpr int kEight = 8;
    MasterScene scene(DrawMaster(Workspace::kWidth * kEight, Workspace::kHeight * kEight,
                                 [](int, int) { return HSLcolor::JoinColor(220, 200, 40); }));
    scene.SetBox(1, HSLcolor::JoinColor(60, 120, 200), HSLcolor::JoinColor(220, 200, 40));
    DrawMask(scene.ws, Art(40, std::string(30, '1')), 1, 100, 100);  // paint ends at column 130
    const int y = 120 * kEight;
    struct Row { bool blend; int lowest, highest; };
    for (const Row& r : {Row{true, 6, 9}, Row{false, 0, 0}}) {
        scene.ws.BlendEdges = r.blend;
        const Picture render = scene.Render();
        const int32_t paint = render.pixel(115 * kEight, y), photo = render.pixel(145 * kEight, y);
        int between = 0, last = 256;
        for (int x = 125 * kEight; x < 135 * kEight; ++x) {
            const int32_t c = render.pixel(x, y);
            if (c == paint || c == photo) continue;
            ++between;
            const int blue = HSLcolor::SplitColor(c).blue;
            EXPECT_LT(blue, last) << "a ramp from blue paint to yellow wall, at " << x;
            last = blue;
        }
        EXPECT_GE(between, r.lowest) << r.blend;
        EXPECT_LE(between, r.highest) << r.blend;
    }
}

} // namespace
