// Many seeded random strokes, erasures, undos, redos, colour changes and edge
// passes, played on the engine and on the plain step-by-step painter beside
// it: the masks, the pictures and the drawing state must stay identical.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "paint/PhotoArt.h"
#include "paint/ReferencePaint.h"
#include "paint/Tools.h"

namespace {

using namespace painttest;

// Fewer steps under the sanitizers, which make every pixel many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSteps = 60;
#else
constexpr int kSteps = 400;
#endif

// A room: walls in a few lit blocks with grain, a dark door, a bright window,
// so that strokes stop at real edges and the tone planes vary.
void DrawRoom(Workspace& ws, std::mt19937& rng) {
    std::uniform_int_distribution<int> grain(0, 9);
    for (int y = 0; y < Workspace::kHeight; ++y)
        for (int x = 0; x < Workspace::kWidth; ++x) {
            int r = 200 - x / 5, g = 180 - y / 6, b = 120 + (x + y) / 20;
            if (x > 250 && x < 320 && y > 80) { r = 90; g = 50; b = 30 + y / 10; }       // door
            if (x > 40 && x < 150 && y > 40 && y < 140) { r = 235; g = 240; b = 250; }   // window
            if (y > 230) { r = 120 + x / 8; g = 90; b = 60; }                           // floor
            const int n = grain(rng);
            ws.Picture2.setPixel(x, y, HSLcolor::JoinColor(std::min(r + n, 255), std::min(g + n, 255), std::min(b + 2 * n, 255)));
        }
    ASSERT_TRUE(store::AnalysePhoto(ws, nullptr));
    ws.Picture1 = ws.Picture2;
    ws.Image1 = ws.Picture2;
}

// The first field of the two workspaces that differs, or "" when none does.
std::string Difference(const Workspace& a, const Workspace& b) {
    std::ostringstream out;
    for (size_t i = 0; i < a.PaintMask.size(); ++i)
        if (a.PaintMask[i] != b.PaintMask[i]) {
            out << "mask element " << i << ": " << a.PaintMask[i] << " vs " << b.PaintMask[i];
            return out.str();
        }
    for (int y = 0; y < Workspace::kHeight; ++y)
        for (int x = 0; x < Workspace::kWidth; ++x)
            if (a.Picture1.pixel(x, y) != b.Picture1.pixel(x, y)) {
                out << "pixel " << x << "," << y << ": " << a.Picture1.pixel(x, y) << " vs " << b.Picture1.pixel(x, y);
                return out.str();
            }
    if (a.PaintHue != b.PaintHue || a.PaintSat != b.PaintSat || a.PaintLum != b.PaintLum || a.RefLum != b.RefLum)
        return "drawing colour";
    if (a.MatchColor != b.MatchColor) return "match colour";
    if (a.StrokeLeft != b.StrokeLeft || a.StrokeTop != b.StrokeTop || a.StrokeRight != b.StrokeRight ||
        a.StrokeBottom != b.StrokeBottom)
        return "stroke box";
    if (a.StrokeNumber != b.StrokeNumber || a.UndoEnabled != b.UndoEnabled || a.RedoEnabled != b.RedoEnabled ||
        a.PictureModified != b.PictureModified)
        return "history state";
    return "";
}

struct Replay {
    std::mt19937 rng;
    Workspace ws, plain;
    FakeHost host{ws};
    PaintEngine engine{ws, host};
    reference::Painter painter{plain};

    explicit Replay(uint32_t seed) : rng(seed) {
        DrawRoom(ws, rng);
        ws.PictureLoaded = true;
        // Every box has a colour and a reference, but one of the last two may
        // lose either later: the edge pass then shows the photo there.
        std::uniform_int_distribution<int32_t> anyColor(1, 0xFFFFFF);
        for (int i = 1; i <= kColorBoxCount; ++i) ws.Boxes[static_cast<size_t>(i)] = {"", anyColor(rng), anyColor(rng)};
        LoadDrawColor(ws, 1);
        plain = ws;
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    // A mouse position, sometimes on a half pixel (ties go to even).
    float Coordinate(int high) { return static_cast<float>(Pick(0, 2 * high)) / 2.0f; }
    static int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }

    void Options() {
        for (Workspace* w : {&ws, &plain}) {
            w->BlendEdges = Pick(0, 2) != 0;
            w->ExpandEdges = Pick(0, 1) != 0;
            w->ProtectPaint = Pick(0, 2) != 0;
            w->WideRoller = Pick(0, 1) != 0;
        }
        plain.BlendEdges = ws.BlendEdges; plain.ExpandEdges = ws.ExpandEdges;
        plain.ProtectPaint = ws.ProtectPaint; plain.WideRoller = ws.WideRoller;
        const int kind = Pick(0, 2);
        for (Workspace* w : {&ws, &plain}) kind == 0 ? SelectDryPaint(*w) : kind == 1 ? SelectNormalPaint(*w) : SelectWetPaint(*w);
        const int box = Pick(1, kColorBoxCount);
        ws.CurrentColor = plain.CurrentColor = static_cast<int16_t>(box);
        LoadDrawColor(ws, box);
        painter.LoadDraw(box);
    }

    void Stroke() {
        float x = Coordinate(399), y = Coordinate(299);
        const auto box = static_cast<size_t>(ws.CurrentColor);
        if (!ws.Boxes[box].hasColor()) return;   // the engine only warns
        engine.MouseDown(kLeftButton, x, y);
        // A box without a reference takes one at the press point first.
        plain.Boxes[box].reference = ws.Boxes[box].reference;
        plain.RefLum = ws.RefLum;
        painter.BeginStroke(Whole(x), Whole(y));
        for (int moves = Pick(0, 8); moves > 0; --moves) {
            // Drags may leave the picture; the rings still reach back onto it.
            x = std::clamp(x + static_cast<float>(Pick(-12, 12)), -30.0f, 429.0f);
            y = std::clamp(y + static_cast<float>(Pick(-12, 12)), -30.0f, 329.0f);
            engine.MouseMove(kLeftButton, x, y);
            painter.RollerAt(Whole(x), Whole(y));
        }
        engine.MouseUp(kLeftButton, x, y);
        painter.EndStroke();
    }

    void Erase() {
        float x = Coordinate(399), y = Coordinate(299);
        engine.MouseDown(kRightButton, x, y);
        if (plain.BlendEdges) painter.RenderEdges(1);
        painter.EraseAt(Whole(x), Whole(y));
        x = std::clamp(x + static_cast<float>(Pick(-6, 6)), 0.0f, 399.0f);
        engine.MouseMove(kRightButton, x, y);
        painter.EraseAt(Whole(x), Whole(y));
        engine.MouseUp(kRightButton, x, y);
        if (plain.BlendEdges) painter.RenderEdges(2);
    }

    void NewBoxColour() {
        const int box = Pick(1, kColorBoxCount);
        int32_t color = Pick(1, 0xFFFFFF), reference = Pick(1, 0xFFFFFF);
        if (box >= 11 && Pick(0, 3) == 0) (Pick(0, 1) ? color : reference) = Pick(0, 1) ? kButtonFace : 0;
        for (Workspace* w : {&ws, &plain}) w->Boxes[static_cast<size_t>(box)] = {"", color, reference};
        engine.RepaintColor(box);
        painter.RepaintColor(box);
    }

    // One random step; its name for the failure message.
    const char* Step() {
        switch (Pick(0, 19)) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
            Options();
            Stroke();
            return "stroke";
        case 8: case 9: case 10:
            engine.UndoStroke();
            painter.Undo();
            return "undo";
        case 11: case 12:
            if (!ws.RedoEnabled) return "no redo";
            engine.RedoStroke();
            painter.Redo();
            return "redo";
        case 13: case 14:
            Erase();
            return "erase";
        case 15: case 16:
            NewBoxColour();
            return "box colour";
        default: {
            const int mode = Pick(0, 2);
            engine.RenderEdges(mode);
            painter.RenderEdges(mode);
            return "edge pass";
        }
        }
    }
};

class RandomStrokes : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomStrokes, EngineEqualsThePlainPainter) {
    Replay replay(GetParam());
    ASSERT_EQ(Difference(replay.ws, replay.plain), "");
    int painted = 0;
    for (int step = 0; step < kSteps; ++step) {
        const std::string what = replay.Step();
        ASSERT_EQ(Difference(replay.ws, replay.plain), "") << "step " << step << ", " << what;
        painted = std::max(painted, Workspace::kMaskPlane - CountStroke(replay.ws, 0));
    }
    // The replay must have reached a good part of the picture to mean anything.
    EXPECT_GT(painted, 20000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStrokes, ::testing::Values(1u, 2u, 3u));

} // namespace
