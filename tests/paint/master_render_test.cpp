// The full-size render against the work picture: the same paint, the same
// colours once reduced, any part drawn alike, and a change reaching no
// further than it says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "paint/MasterScene.h"

namespace {

using namespace painttest;

constexpr int kScale = 4;

int WorkLabel(const Workspace& ws, int x, int y) { return ws.Stroke(x, y) > 0 ? std::abs(ws.ColorPlane(x, y)) : 0; }

// No border within two work pixels, nor the picture's edge.
bool AwayFromBorders(const Workspace& ws, int x, int y) {
    if (x < 2 || y < 2 || x >= Workspace::kWidth - 2 || y >= Workspace::kHeight - 2) return false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (WorkLabel(ws, x + dx, y + dy) != WorkLabel(ws, x, y)) return false;
    return true;
}

class MasterConsistency : public ::testing::TestWithParam<unsigned> {};

// Reduced to the work picture's size by area averaging, the full-size
// render shows what the work picture shows, away from the borders.
TEST_P(MasterConsistency, ReducedRenderMatchesTheWorkPicture) {
    MasterScene scene(DrawMaster(Workspace::kWidth * kScale, Workspace::kHeight * kScale, Room));
    PaintRandomly(scene, GetParam());
    const Picture reduced = store::ScalePicture(scene.Render(), Workspace::kWidth, Workspace::kHeight);
    // Unpainted pixels are the photo on both sides; the painted ones tell.
    double difference = 0;
    int painted = 0;
    for (int y = 0; y < Workspace::kHeight; ++y)
        for (int x = 0; x < Workspace::kWidth; ++x) {
            if (!AwayFromBorders(scene.ws, x, y) || WorkLabel(scene.ws, x, y) == 0) continue;
            const HSLcolor::RGB a = HSLcolor::SplitColor(reduced.pixel(x, y));
            const HSLcolor::RGB b = HSLcolor::SplitColor(scene.ws.Picture1.pixel(x, y));
            difference += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
            ++painted;
        }
    ASSERT_GE(painted, 2000) << "the strokes must paint enough to compare";
    EXPECT_LE(difference / (3.0 * painted), 2.0);
}

INSTANTIATE_TEST_SUITE_P(RandomStrokes, MasterConsistency, ::testing::Values(1u, 2u, 3u, 4u));

// The sample works keep no full-size photo: their 400 x 300 photo is drawn
// as the work picture draws it, stroke, undo and eraser alike.
TEST(MasterAtWorkSize, DrawsTheWorkPictureWithoutBlending) {
    MasterScene scene(DrawMaster(Workspace::kWidth, Workspace::kHeight,
                                 [](int x, int y) { return Room(x * kScale, y * kScale); }));
    scene.ws.BlendEdges = false;
    PaintRandomly(scene, 7);
    scene.engine.UndoStroke();
    scene.engine.MouseDown(kRightButton, 200, 150);
    scene.engine.MouseUp(kRightButton, 200, 150);
    scene.engine.RefreshAll();
    EXPECT_TRUE(scene.Render() == scene.ws.Picture1);
}

// A part drawn alone is the same part of the whole, blended borders included;
// a screen image takes the same colours, alpha set and red where Qt wants it.
TEST(MasterRegion, PartsMatchTheWhole) {
    MasterScene scene(DrawMaster(Workspace::kWidth * 3, Workspace::kHeight * 3,
                                 [](int x, int y) { return Room(x * 4 / 3, y * 4 / 3); }));
    PaintRandomly(scene, 5);
    const Picture whole = scene.Render();
    const master::PixelRect parts[] = {{0, 0, 1200, 900}, {301, 157, 733, 402}, {0, 880, 17, 900}, {1199, 0, 1200, 1}};
    for (const master::PixelRect& r : parts)
        for (const auto format : {master::PixelFormat::ColorValue, master::PixelFormat::Argb32}) {
            std::vector<uint32_t> part(static_cast<size_t>(r.width()) * r.height());
            master::Render(scene.master, scene.ws, r, {part.data(), r.width(), format});
            int wrong = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) {
                    const HSLcolor::RGB c = HSLcolor::SplitColor(whole.pixel(x, y));
                    const uint32_t expected = format == master::PixelFormat::Argb32
                                                  ? 0xFF000000u | static_cast<uint32_t>(c.red << 16 | c.green << 8 | c.blue)
                                                  : static_cast<uint32_t>(whole.pixel(x, y));
                    wrong += part[static_cast<size_t>((y - r.top) * r.width() + (x - r.left))] != expected;
                }
            EXPECT_EQ(wrong, 0) << r.left << "," << r.top << " " << r.width() << " x " << r.height();
        }
}

// One more roller application changes nothing outside the rectangle the
// render names for the work pixels it painted.
TEST(MasterRegion, ApplicationChangesOnlyItsAffectedRect) {
    MasterScene scene(DrawMaster(Workspace::kWidth * kScale, Workspace::kHeight * kScale, Room));
    PaintRandomly(scene, 3);
    const Picture before = scene.Render();
    const std::vector<int16_t> mask = scene.ws.PaintMask;
    scene.ws.CurrentColor = 1;
    LoadDrawColor(scene.ws, 1);
    scene.engine.MouseDown(kLeftButton, 100, 100);
    scene.engine.MouseMove(kLeftButton, 112, 104);
    // The work pixels whose paint changed, and nothing around them.
    master::PixelRect cells{Workspace::kWidth, Workspace::kHeight, 0, 0};
    for (int y = 0; y < Workspace::kHeight; ++y)
        for (int x = 0; x < Workspace::kWidth; ++x) {
            const auto at = static_cast<size_t>(x + Workspace::kMaskWidth * y);
            const auto colorAt = at + Workspace::kMaskPlane;
            if (mask[at] == scene.ws.PaintMask[at] && mask[colorAt] == scene.ws.PaintMask[colorAt]) continue;
            cells = {std::min(cells.left, x), std::min(cells.top, y), std::max(cells.right, x + 1),
                     std::max(cells.bottom, y + 1)};
        }
    const master::PixelRect r = master::AffectedRect(cells, before.width(), before.height(), scene.ws);
    const Picture after = scene.Render();
    int changed = 0, outside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) continue;
            ++changed;
            outside += x < r.left || x >= r.right || y < r.top || y >= r.bottom;
        }
    EXPECT_GT(changed, 1000);
    EXPECT_EQ(outside, 0);
}

} // namespace
