// The fill size: one click paints the surface under it as one stroke.
#include <cmath>
#include <string>
#include <tuple>

#include "paint/PaintFixture.h"
#include "paint/Tools.h"

using namespace painttest;
using HSLcolor::JoinColor;

namespace {

constexpr int kLeft = 100, kTop = 100;

// 'A' a wall; 'C' a wall of a close colour; '|' a soft line a little darker
// than both, which the colour test lets through but the luminance step
// does not; 'a' a dark speck; 'F' a white frame; 'R' brick; 'B' blue.
int32_t FillSwatch(char c) {
    switch (c) {
    case 'A': return JoinColor(200, 170, 120);
    case 'C': return JoinColor(204, 176, 122);
    case '|': return JoinColor(188, 156, 104);
    case 'a': return JoinColor(120, 100, 70);
    case 'F': return JoinColor(240, 240, 235);
    case 'R': return JoinColor(170, 60, 40);
    default: return JoinColor(30, 60, 190);
    }
}

class Fill : public PaintTest {
protected:
    Fill() { SetSizeTool(ws, SizeTool::Fill); }
    void DrawArt(const Art& rows) {
        for (size_t j = 0; j < rows.size(); ++j)
            for (size_t i = 0; i < rows[j].size(); ++i)
                SetPhotoPixel(ws, kLeft + static_cast<int>(i), kTop + static_cast<int>(j), FillSwatch(rows[j][i]));
    }
    Art Strokes(const Art& like) {
        return MaskArt(ws, 0, kLeft, kTop, static_cast<int>(like[0].size()), static_cast<int>(like.size()));
    }
};

const Art kSoftLine = {
    "BBBBBBBBBBBB",
    "BAAAA|CCCCCB",
    "BAAAA|CCCCCB",
    "BAAAA|CCCCCB",
    "BBBBBBBBBBBB"};
const Art kSpecks = {
    "BBBBBBBBBBBB",
    "BAAAAAAAAAAB",
    "BAAaAAAaaAAB",
    "BAAAAAAaaAAB",
    "BAAAAAAAAAAB",
    "BBBBBBBBBBBB"};
const Art kFrame = {
    "BBBBBBBBBBBBB",
    "BAAAAFFAAAAAB",
    "BAAAAFFAAAAAB",
    "BAAAAFFAAAAAB",
    "BAAAAFFAAAAAB",
    "BBBBBBBBBBBBB"};
// A rail of ten pixels inside the wall: too large to count as a speck.
const Art kRail = {
    "BBBBBBBBBBBB",
    "BAAAAAAAAAAB",
    "BAAFFFFFAAAB",
    "BAAFFFFFAAAB",
    "BAAAAAAAAAAB",
    "BBBBBBBBBBBB"};
const Art kGap = {
    "BBBBBBBBBBBB",
    "BAAAAFAAAAAB",
    "BAAAAFAAAAAB",
    "BAAAAAAAAAAB",
    "BAAAAFAAAAAB",
    "BBBBBBBBBBBB"};
// The wall's last column before the brick is a dark pixel of ringing.
const Art kBesideEdge = {
    "BBBBBBBBBBBBB",
    "BAAAAAAARRRRB",
    "BAAAAAAARRRRB",
    "BAAAAAAaRRRRB",
    "BAAAAAAARRRRB",
    "BAAAAAAARRRRB",
    "BBBBBBBBBBBBB"};
// Two patches of one wall colour, apart.
const Art kPatches = {
    "BBBBBBBBBBBBB",
    "BAAAFFFFAAAAB",
    "BAAAFFFFAAAAB",
    "BBBBBBBBBBBBB"};

// Each case starts from stroke 1 (chalk of box 1 as '#', paint of box 2 as
// '1' in `before`); the fill is stroke 2.
TEST_F(Fill, OneClickPaintsTheSurfaceItLiesOn) {
    const struct {
        const char* name;
        Art photo, before;
        int x, y;
        bool protect, shift;
        Art after;
    } cases[] = {
        {"a soft one-pixel line stops the fill", kSoftLine, {}, 2, 2, true, false,
         {"............", ".2222.......", ".2222.......", ".2222.......", "............"}},
        {"specks inside the wall are painted with it", kSpecks, {}, 2, 2, true, false,
         {"............", ".2222222222.", ".2222222222.", ".2222222222.", ".2222222222.", "............"}},
        {"a click on a speck fills the wall around it", kSpecks, {}, 3, 2, true, false,
         {"............", ".2222222222.", ".2222222222.", ".2222222222.", ".2222222222.", "............"}},
        {"a two-pixel frame is not bridged", kFrame, {}, 2, 2, true, false,
         {".............", ".2222........", ".2222........", ".2222........", ".2222........", "............."}},
        {"a rail inside the wall stays unpainted", kRail, {}, 9, 2, true, false,
         {"............", ".2222222222.", ".22.....222.", ".22.....222.", ".2222222222.", "............"}},
        {"paint passes through a gap", kGap, {}, 2, 2, true, false,
         {"............", ".2222.22222.", ".2222.22222.", ".2222222222.", ".2222.22222.", "............"}},
        {"a chalk line closes the gap", kGap, {"", "", "", ".....#"}, 2, 2, true, false,
         {"............", ".2222.......", ".2222.......", ".22221......", ".2222.......", "............"}},
        {"a chalk line holds with protection off", kGap, {"", "", "", ".....#"}, 2, 2, false, false,
         {"............", ".2222.......", ".2222.......", ".22221......", ".2222.......", "............"}},
        {"a click beside an edge fills the wall", kBesideEdge, {}, 7, 3, true, false,
         {".............", ".2222222.....", ".2222222.....", ".2222222.....", ".2222222.....", ".2222222.....",
          "............."}},
        {"protected paint of another box is kept", kSpecks, {"", "", "....11", "....11"}, 2, 2, true, false,
         {"............", ".2222222222.", ".2221122222.", ".2221122222.", ".2222222222.", "............"}},
        {"without protection it is painted over", kSpecks, {"", "", "....11", "....11"}, 2, 2, false, false,
         {"............", ".2222222222.", ".2222222222.", ".2222222222.", ".2222222222.", "............"}},
        {"a plain click paints one patch", kPatches, {}, 2, 1, true, false,
         {".............", ".222.........", ".222.........", "............."}},
        {"shift paints both patches", kPatches, {}, 2, 1, true, true,
         {".............", ".222....2222.", ".222....2222.", "............."}},
        {"shift spares protected paint", kPatches, {"", ".........1"}, 2, 1, true, true,
         {".............", ".222....2122.", ".222....2222.", "............."}},
    };
    for (const auto& c : cases) {
        ws.ClearMask();
        DrawPhoto(ws, Art(8, std::string(16, 'Y')), kLeft, kTop);
        DrawArt(c.photo);
        for (size_t j = 0; j < c.before.size(); ++j) {
            const bool chalk = c.before[j].find('#') != std::string::npos;
            DrawMask(ws, {c.before[j]}, chalk ? 1 : 2, kLeft, kTop + static_cast<int>(j));
        }
        ws.StrokeNumber = 1;
        ws.ProtectPaint = c.protect;
        engine.MouseDown(kLeftButton, kLeft + c.x, kTop + c.y, c.shift);
        engine.MouseUp(kLeftButton, kLeft + c.x, kTop + c.y);
        EXPECT_EQ(Strokes(c.after), c.after) << c.name;
        EXPECT_EQ(ws.StrokeNumber, 2) << c.name;
    }
}

// A wall 300 pixels wide shading smoothly from light at its left to darker
// at its right, further than any tolerance, between a surface that differs
// from its light end only by a step of blue (the luminance barely moves, so
// the colour test alone must stop it) and brick at its dark end. One click in
// the middle follows the shading to both ends and stops at both neighbours,
// with each paint kind.
TEST_F(Fill, OneClickFollowsAWallThatShadesAcrossItsWidth) {
    constexpr int left = 50, right = 349, top = 100, rows = 6;
    auto wall = [](int x) {
        const double t = (x - left) / double(right - left);
        auto c = [&](double from, double to) { return static_cast<int32_t>(std::nearbyint(from + (to - from) * t)); };
        return JoinColor(c(230, 180), c(200, 156), c(150, 116));
    };
    for (int y = top; y < top + rows; ++y) {
        for (int x = 30; x < left; ++x) SetPhotoPixel(ws, x, y, JoinColor(230, 200, 210));
        for (int x = left; x <= right; ++x) SetPhotoPixel(ws, x, y, wall(x));
        for (int x = right + 1; x < right + 20; ++x) SetPhotoPixel(ws, x, y, FillSwatch('R'));
    }
    for (int x = 30; x < right + 20; ++x) {
        SetPhotoPixel(ws, x, top - 1, FillSwatch('B'));
        SetPhotoPixel(ws, x, top + rows, FillSwatch('B'));
    }
    const struct { const char* name; void (*select)(Workspace&); } kinds[] = {
        {"dry", SelectDryPaint}, {"normal", SelectNormalPaint}, {"wet", SelectWetPaint}};
    for (const auto& kind : kinds) {
        ws.ClearMask();
        ws.StrokeNumber = 0;
        kind.select(ws);
        engine.MouseDown(kLeftButton, 200, top + 2);
        engine.MouseUp(kLeftButton, 200, top + 2);
        int wallPainted = 0, besidePainted = 0;
        for (int y = top - 1; y <= top + rows; ++y)
            for (int x = 30; x < right + 20; ++x)
                (x >= left && x <= right && y >= top && y < top + rows ? wallPainted : besidePainted) += ws.Stroke(x, y) == 1;
        EXPECT_EQ(std::tuple(wallPainted, besidePainted), std::tuple((right - left + 1) * rows, 0)) << kind.name;
    }
}

// A first press with a box that has no reference takes one, and the release
// grows the fill by a pixel as it does a roller stroke; a drag after the
// press adds nothing, though the roller would paint along it.
// One Undo takes the whole fill back, one Redo brings it again.
TEST_F(Fill, AClickIsOneStrokeForUndoAndRedo) {
    DrawArt(kSpecks);
    ws.ExpandEdges = true;
    ws.Boxes[1].reference = 0;
    engine.MouseDown(kLeftButton, kLeft + 2, kTop + 2);
    engine.MouseMove(kLeftButton, 30, 30);
    engine.MouseUp(kLeftButton, 30, 30);
    const Art whole = {".1111111111.", "111111111111", "111111111111", "111111111111", "111111111111", ".1111111111."};
    EXPECT_EQ(std::tuple(Strokes(kSpecks), ws.StrokeNumber, ws.UndoEnabled, CountStroke(ws, 1)),
              std::tuple(whole, 1, true, 12 * 6 - 4));
    EXPECT_NE(ws.Boxes[1].reference, 0);
    const Picture painted = ws.Picture1;

    engine.UndoStroke();
    EXPECT_EQ(std::tuple(Strokes(kSpecks), ws.StrokeNumber, ws.Picture1 == ws.Picture2),
              std::tuple(Art{".aaaaaaaaaa.", "aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa", ".aaaaaaaaaa."}, 0, true));
    engine.RedoStroke();
    EXPECT_EQ(std::tuple(Strokes(kSpecks), ws.StrokeNumber, ws.Picture1 == painted), std::tuple(whole, 1, true));
}

}  // namespace
