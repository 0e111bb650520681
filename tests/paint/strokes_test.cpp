// The roller, the stroke counter's limit, and undo and redo.
#include <array>
#include <utility>

#include "paint/PaintFixture.h"

using namespace painttest;

namespace {

// A press without a paint colour warns (its release ends no stroke, so it
// enables no Undo); drags and releases outside the picture never reach the
// arrays.
TEST_F(PaintTest, PressesThatStartNothingAndPositionsOutsideThePicture) {
    const int32_t paint = std::exchange(ws.Boxes[1].color, kButtonFace);
    Dab(50, 50);
    EXPECT_EQ(host.warnings, Art{"Warning - Painting Picture|No Paint color has been set yet."});
    EXPECT_EQ(std::pair(CountStroke(ws, 0), ws.UndoEnabled), std::pair(401 * 301, false));
    ws.Boxes[1].color = paint;
    ws.ExpandEdges = ws.BlendEdges = true;
    engine.MouseDown(kLeftButton, 395, 295);
    for (auto [x, y] : {std::pair{1000.0f, 1000.0f}, {-1000.0f, 5.0f}, {399.4f, 5000.0f}, {1e9f, -1e9f}})
        engine.MouseMove(kLeftButton, x, y);
    engine.MouseUp(kLeftButton, 1e9f, 1e9f);
    EXPECT_EQ(MaskArt(ws, 0, 400, 0, 1, 301), Art(301, "."));
    EXPECT_EQ(MaskArt(ws, 0, 0, 300, 401, 1), Art{std::string(401, '.')});
}

// Box 2 paint at x 190..194 and a chalk line of box 1 down column 205. A press
// on protected box 2 paint still starts a stroke, but it keeps its box and
// nothing spreads from it; a press at x = 200 stops at the chalk.
TEST_F(PaintTest, ProtectedPaintKeepsItsBoxAndChalkStopsTheRoller) {
    DrawMask(ws, Art(21, "11111"), 2, 190, 140);
    DrawMask(ws, Art(300, "#"), 1, 205, 0);
    ws.StrokeNumber = 1;
    ws.RedoEnabled = true;
    Dab(192, 150);
    EXPECT_EQ(std::tuple(ws.StrokeNumber, ws.RedoEnabled, CountStroke(ws, 2)), std::tuple(2, false, 0));
    Dab(200, 150);
    EXPECT_EQ(MaskArt(ws, 1, 188, 150, 20, 1), (Art{"11222221111111111a.."}));
}

// At the largest number the 16-bit stroke plane holds, a roller press, a chalk
// line, the eraser and a redo each refuse with a message and write nothing.
TEST_F(PaintTest, StrokeNumberNeverWraps) {
    ws.StrokeNumber = Workspace::kMaxStrokeNumber - 1;
    Dab(100, 100);  // the last number is still painted
    ws.Stroke(300, 200) = -32768;  // a redo step that could never be taken
    const Workspace was = ws;
    Dab(100, 100);
    for (auto [button, chalk] : {std::pair{kLeftButton, true}, {kRightButton, false}}) {
        ws.ChalkLineMode = chalk;
        engine.MouseDown(button, 100, 100);
        engine.MouseUp(button, 104, 102);
    }
    engine.RedoStroke();
    EXPECT_EQ(host.warnings, Art(4, std::string(kPaintingTitle) + "|" + kTooManyStrokesText));
    EXPECT_EQ(std::tuple(ws.StrokeNumber, ws.PaintMask, ws.Picture1), std::tuple(32767, was.PaintMask, was.Picture1));
    EXPECT_EQ(CountStroke(ws, 32767), 41 * 41);
}

// --- Undo and redo over 7 x 7 blocks A..E of door blue and brick on the
// wall: one wide press in a block paints exactly that block, and the eraser
// at its centre clears exactly that block.
class Undo : public PaintTest {
protected:
    Undo() { for (int b = 0; b < 5; ++b) DrawPhoto(ws, Art(7, std::string(7, "BRBRB"[b])), 10 + 40 * b, 10); }
    // A..E paint a block and a..e erase it, u undoes, r redoes, c clears all.
    void Run(const std::string& script) {
        for (const char s : script) {
            if (s == 'u') engine.UndoStroke();
            else if (s == 'r') engine.RedoStroke();
            else if (s == 'c') engine.ClearAll();
            else if (s >= 'a') engine.EraseAt(13 + 40 * (s - 'a'), 13);
            else Dab(static_cast<float>(13 + 40 * (s - 'A')), 13);
        }
    }
    // The stroke value at block b's corner; a block shows paint exactly while
    // its value is positive (99 when it does not).
    int Block(int b) {
        const int x = 10 + 40 * b, v = ws.Stroke(x, 10);
        return (ws.Picture1.pixel(x, 10) != ws.Picture2.pixel(x, 10)) == (v > 0) ? v : 99;
    }
};

TEST_F(Undo, ScriptsWalkTheChain) {
    const struct { const char* script; std::array<int, 5> blocks; int level; bool undo, redo; } cases[] = {
        {"uc", {0, 0, 0, 0, 0}, 0, false, false},  // nothing to undo or clear
        {"ABCuur", {1, 2, -3, 0, 0}, 2, true, true},
        {"ABCc", {-1, -2, -3, 0, 0}, 0, false, true}, {"ABCcrrr", {1, 2, 3, 0, 0}, 3, true, false},
        // a new stroke disables Redo; its redo brings back what shares its number
        {"ABuCur", {1, 2, 2, 0, 0}, 2, true, false},
        {"ABCuuDEu", {1, 0, -3, 2, -3}, 2, true, true},  // leftovers between 0 and the level go
        // erased paint waits as the next redo, or joins the next stroke undone
        {"ABbr", {1, 3, 0, 0, 0}, 3, true, false}, {"AaBu", {-2, -2, 0, 0, 0}, 1, true, true}};
    for (const auto& c : cases) {
        ws.ClearMask();
        ws.StrokeNumber = 0;
        ws.Picture1 = ws.Picture2;
        Run(c.script);
        std::array<int, 5> blocks{};
        for (int b = 0; b < 5; ++b) blocks[static_cast<size_t>(b)] = Block(b);
        EXPECT_EQ(std::tuple(blocks, ws.StrokeNumber, ws.UndoEnabled, ws.RedoEnabled),
                  std::tuple(c.blocks, c.level, c.undo, c.redo)) << c.script;
    }
}

} // namespace
