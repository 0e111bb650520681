// The edge tools, pickup and reference, and blended rendering.
#include "paint/PaintFixture.h"
#include "paint/Tools.h"

using namespace painttest;
using HSLcolor::JoinColor;

namespace {

// Stroke 2 in the bottom-right corner beside undone paint ('a') and an earlier
// stroke: the growth is one pixel, never diagonal, never onto the border or
// over earlier paint.
TEST_F(PaintTest, ExpansionGrowsOnePixelInsideTheBorder) {
    DrawMask(ws, {".....", ".....", "...a.", "..122", "...22"}, 1, 395, 295);
    ws.StrokeNumber = 2;
    ws.StrokeLeft = ws.StrokeRight = 398;  // the stroke box is widened by one
    ws.StrokeTop = ws.StrokeBottom = 298;
    engine.ExpandEdges();
    EXPECT_EQ(MaskArt(ws, 0, 395, 295, 5, 5), (Art{".....", ".....", "...2.", "..122", "...22"}));
    EXPECT_EQ(ws.ColorPlane(398, 297), 1);
}

// The eraser clears a 7 x 7 square clipped to the picture and shows the photo
// there.
TEST_F(PaintTest, EraserClearsASquareClippedToThePicture) {
    DrawMask(ws, Art(300, std::string(400, '1')), 1);
    ws.StrokeNumber = 1;
    engine.RepaintColor(1);
    for (auto [x, y] : {std::pair{1, 1}, {399, 299}, {-3, 100}}) engine.EraseAt(x, y);
    EXPECT_EQ(MaskArt(ws, 0, 0, 0, 6, 6), (Art{"bbbbb1", "bbbbb1", "bbbbb1", "bbbbb1", "bbbbb1", "111111"}));
    EXPECT_EQ(MaskArt(ws, 0, 395, 295, 5, 5), (Art{"11111", "1bbbb", "1bbbb", "1bbbb", "1bbbb"}));
    EXPECT_EQ(CountStroke(ws, -2), 25 + 16 + 7);
    EXPECT_EQ(ws.Picture1.pixel(0, 100), Swatch('Y'));  // erased: the photo
}

// The line follows y = whole(x / 2) from (0, 0) to (4, 2): whole(0.5) = 0 and
// whole(1.5) = 2. It is stored as chalk only on release.
TEST_F(PaintTest, ChalkLineIsARubberBandUntilReleased) {
    ws.ChalkLineMode = true;
    engine.MouseDown(kLeftButton, 0, 0);
    engine.MouseMove(kLeftButton, 3, 3);  // a band the next move takes away
    engine.MouseMove(kLeftButton, 4, 2);
    EXPECT_EQ(std::tuple(ws.Picture1.pixel(2, 1), ws.Picture1.pixel(3, 3), CountStroke(ws, 0)),
              std::tuple(~Swatch('Y') & 0xFFFFFF, Swatch('Y'), 401 * 301));
    engine.MouseUp(kLeftButton, 4, 2);
    EXPECT_EQ(MaskArt(ws, 1, 0, 0, 6, 4), (Art{"aa....", "..a...", "...aa.", "......"}));
    // Ends outside the picture are clamped to it.
    engine.MouseDown(kLeftButton, 2, 299);
    engine.MouseUp(kLeftButton, -5, 310);
    EXPECT_EQ(MaskArt(ws, 0, 0, 298, 4, 3), (Art{"....", "222.", "...."}));
    EXPECT_EQ(CountStroke(ws, 1), 5);
}

TEST_F(PaintTest, PickupFillsTheBoxAndMovesOnToTheNextEmptyOne) {
    const struct { int start; std::vector<int> referenced; int next; } cases[] = {
        {2, {1, 2, 3, 4}, 5}, {11, {12}, 0}, {12, {}, 0}};  // 0: the tool ends
    DrawPhoto(ws, {"RR", "RR"}, 30, 40);
    for (const auto& c : cases) {
        for (const int i : c.referenced) ws.Boxes[static_cast<size_t>(i)] = {"", JoinColor(10 * i, 100, 200), 0x5A5A5A};
        ws.CurrentColor = static_cast<int16_t>(c.start);
        StartPickup(ws);
        engine.MouseMove(0, 30.4f, 40.2f);
        const int32_t preview = ws.PickupLabelColor;
        Dab(30.4f, 40.2f);
        EXPECT_EQ(std::tuple(preview, ws.Boxes[static_cast<size_t>(c.start)].color, ws.CurrentColor,
                             ws.PickupLabelVisible ? ws.PickupIndex : 0),
                  std::tuple(Swatch('R'), Swatch('R'), c.start, c.next)) << c.start;
    }
    EXPECT_EQ(ws.StrokeNumber, 0);  // the releases only ended the clicks
}

// Set Reference warns on unpainted pixels and, on box 3 paint while box 1 is
// selected, tags both boxes with the reference taken there and paints nothing.
TEST_F(PaintTest, SetReferenceWarnsOffPaintAndTagsBothBoxesOnIt) {
    const int32_t old = JoinColor(10, 10, 10);
    ws.Boxes[1].reference = old;
    ws.Boxes[3] = {"", JoinColor(200, 30, 90), old};
    DrawMask(ws, Art(3, "111"), 3, 59, 59);
    ws.StrokeNumber = 1;
    ToggleSetReference(ws);
    Dab(20, 20);
    EXPECT_EQ(std::pair(host.warnings, ws.Boxes[1].reference), std::pair(Art{"Warning - Set Reference|This area is not re-painted."}, old));
    engine.MouseDown(kLeftButton, 60, 60);
    engine.MouseUp(kLeftButton, 80, 80);
    EXPECT_NE(ws.Boxes[1].reference, old);
    EXPECT_EQ(std::tuple(ws.Boxes[3].reference, ws.StrokeNumber, ws.IgnoreUntilMouseUp), std::tuple(ws.Boxes[1].reference, 1, false));
    EXPECT_NE(ws.Picture1.pixel(60, 60), Swatch('Y'));  // box 3 redrawn at once
}

// The pixel (50, 50) between a left and a right neighbour after a blend pass:
// the first neighbour in order decides (cells left, centre, right), so
// undone paint on the left hides box 5 on the right. The same
// cells across row 0, row 299, column 0 and column 399 are never touched, and
// a plain pass puts back every pixel the blend changed.
TEST_F(PaintTest, BlendFollowsTheFirstNeighbourInsideTheBorder) {
    ws.Boxes[3] = {"", JoinColor(30, 200, 90), JoinColor(150, 140, 60)};
    ws.Boxes[5] = {"", JoinColor(240, 30, 0), JoinColor(220, 200, 40)};
    const struct { const char* name; int strokes[3], boxes[3]; bool changed; } cases[] = {
        {"outside toward box 3", {1, 0, 1}, {3, 0, 5}, true},
        {"outside next to undone paint", {-2, 0, 1}, {3, 0, 5}, false},
        {"painted next to another box", {1, 1, 1}, {5, 1, 1}, true}};
    for (const auto& c : cases) {
        for (int k = 0; k < 3; ++k)
            for (auto [x, y] : {std::pair{49 + k, 50}, {k, 0}, {397 + k, 299}, {0, 149 + k}, {399, 149 + k}}) {
                ws.Stroke(x, y) = static_cast<int16_t>(c.strokes[k]);
                ws.ColorPlane(x, y) = static_cast<int16_t>(c.boxes[k]);
            }
        engine.RefreshAll();
        const Picture plain = ws.Picture1;
        engine.RenderEdges(2);
        EXPECT_EQ(ws.Picture1.pixel(50, 50) != plain.pixel(50, 50), c.changed) << c.name;
        for (auto [x, y] : {std::pair{1, 0}, {398, 299}, {0, 150}, {399, 150}})
            EXPECT_EQ(ws.Picture1.pixel(x, y), plain.pixel(x, y)) << c.name << " " << x << "," << y;
        engine.RenderEdges(1);
        EXPECT_EQ(ws.Picture1, plain) << c.name;
    }
}

} // namespace
