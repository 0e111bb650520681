// Seeded random strokes (wide and narrow, dry, normal and wet paint, drags
// off the picture), erasures, undos, redos, box colour changes and edge
// passes, played on the engine: the final mask, picture and drawing state
// must hash to what the earlier step-by-step painter left.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "paint/DrawColor.h"
#include "paint/PhotoArt.h"
#include "paint/Tools.h"

namespace {

using namespace painttest;

// The mask, the picture and the drawing state in one number.
uint64_t Checksum(const Workspace& ws) {
    Fnv f;
    f.h = Fingerprint(ws.Picture1);
    for (const int16_t v : ws.PaintMask) f.Add(static_cast<uint16_t>(v));
    auto bits = [](float v) { uint32_t b; std::memcpy(&b, &v, sizeof b); return b; };
    for (const float v : ws.MatchColor) f.Add(bits(v));
    for (const float v : {ws.PaintHue, ws.PaintSat, ws.PaintLum, ws.RefLum}) f.Add(bits(v));
    for (const int16_t v : {ws.StrokeLeft, ws.StrokeTop, ws.StrokeRight, ws.StrokeBottom}) f.Add(static_cast<uint16_t>(v));
    f.Add(static_cast<uint32_t>(ws.StrokeNumber));
    f.Add(ws.UndoEnabled + 2u * ws.RedoEnabled + 4u * ws.PictureModified);
    return f.h;
}

// The script, seeded: a room with grain, twelve boxes, then random steps.
// Picks come straight from the generator, so the script is the same with
// any standard library.
struct Replay {
    std::mt19937 rng;
    Workspace ws;
    FakeHost host{ws};
    PaintEngine engine{ws, host};

    int Pick(int low, int high) { return low + static_cast<int>(rng() % static_cast<uint32_t>(high - low + 1)); }
    // A mouse position, sometimes on a half pixel (ties go to even).
    float Coordinate(int high) { return static_cast<float>(Pick(0, 2 * high)) / 2.0f; }

    // Walls in a few lit blocks, a dark door, a bright window and a floor,
    // so that strokes stop at real edges and the tone planes vary.
    explicit Replay(uint32_t seed) : rng(seed) {
        for (int y = 0; y < Workspace::kHeight; ++y)
            for (int x = 0; x < Workspace::kWidth; ++x) {
                int r = 200 - x / 5, g = 180 - y / 6, b = 120 + (x + y) / 20;
                if (x > 250 && x < 320 && y > 80) { r = 90; g = 50; b = 30 + y / 10; }       // door
                if (x > 40 && x < 150 && y > 40 && y < 140) { r = 235; g = 240; b = 250; }   // window
                if (y > 230) { r = 120 + x / 8; g = 90; b = 60; }                           // floor
                const int n = Pick(0, 9);
                ws.Picture2.setPixel(x, y, HSLcolor::JoinColor(std::min(r + n, 255), std::min(g + n, 255), std::min(b + 2 * n, 255)));
            }
        EXPECT_TRUE(store::AnalysePhoto(ws, nullptr));
        ws.Picture1 = ws.Image1 = ws.Picture2;
        ws.PictureLoaded = true;
        for (int i = 1; i <= kColorBoxCount; ++i) ws.Boxes[static_cast<size_t>(i)] = {"", Pick(1, 0xFFFFFF), Pick(1, 0xFFFFFF)};
        LoadDrawColor(ws, 1);
    }

    void Options() {
        ws.BlendEdges = Pick(0, 2) != 0;
        ws.ExpandEdges = Pick(0, 1) != 0;
        ws.ProtectPaint = Pick(0, 2) != 0;
        ws.WideRoller = Pick(0, 1) != 0;
        const int kind = Pick(0, 2);
        kind == 0 ? SelectDryPaint(ws) : kind == 1 ? SelectNormalPaint(ws) : SelectWetPaint(ws);
        ws.CurrentColor = static_cast<int16_t>(Pick(1, kColorBoxCount));
        LoadDrawColor(ws, ws.CurrentColor);
    }
    void Stroke() {
        float x = Coordinate(399), y = Coordinate(299);
        if (!ws.Boxes[static_cast<size_t>(ws.CurrentColor)].hasColor()) return;  // the engine only warns
        engine.MouseDown(kLeftButton, x, y);
        for (int moves = Pick(0, 8); moves > 0; --moves) {
            // Drags may leave the picture; the rings still reach back onto it.
            x = std::clamp(x + static_cast<float>(Pick(-12, 12)), -30.0f, 429.0f);
            y = std::clamp(y + static_cast<float>(Pick(-12, 12)), -30.0f, 329.0f);
            engine.MouseMove(kLeftButton, x, y);
        }
        engine.MouseUp(kLeftButton, x, y);
    }
    void Erase() {
        float x = Coordinate(399);
        const float y = Coordinate(299);
        engine.MouseDown(kRightButton, x, y);
        x = std::clamp(x + static_cast<float>(Pick(-6, 6)), 0.0f, 399.0f);
        engine.MouseMove(kRightButton, x, y);
        engine.MouseUp(kRightButton, x, y);
    }
    // Boxes 11 and 12 may lose their colour or reference: the edge pass then
    // shows the photo there.
    void NewBoxColour() {
        const int box = Pick(1, kColorBoxCount);
        int32_t color = Pick(1, 0xFFFFFF), reference = Pick(1, 0xFFFFFF);
        if (box >= 11 && Pick(0, 3) == 0) (Pick(0, 1) ? color : reference) = Pick(0, 1) ? kButtonFace : 0;
        ws.Boxes[static_cast<size_t>(box)] = {"", color, reference};
        engine.RepaintColor(box);
    }
    void Step() {
        const int what = Pick(0, 19);
        if (what < 8) {
            Options();
            Stroke();
        } else if (what < 11) {
            engine.UndoStroke();
        } else if (what < 13) {
            if (ws.RedoEnabled) engine.RedoStroke();
        } else if (what < 15) {
            Erase();
        } else if (what < 17) {
            NewBoxColour();
        } else {
            engine.RenderEdges(Pick(0, 2));
        }
    }
};

// Recorded from the earlier step-by-step painter (the plain code, without
// caches, lanes or tables, that this engine replaced), played in lockstep
// with the engine and equal to it after every step.
TEST(RandomStrokes, FinalStateMatchesTheStepByStepPainter) {
    const struct { uint32_t seed; uint64_t checksum; } cases[] = {
        {1, 0x9CDB5F860F9D284Du}, {2, 0x350CB19A8AB532EEu}, {3, 0x15E50F4014970CCBu}};
    for (const auto& c : cases) {
        Replay replay(c.seed);
        for (int step = 0; step < 400; ++step) replay.Step();
        EXPECT_EQ(Checksum(replay.ws), c.checksum) << c.seed;
        // The replay must have reached a good part of the picture to mean anything.
        EXPECT_GT(Workspace::kMaskPlane - CountStroke(replay.ws, 0), 20000) << c.seed;
    }
}

} // namespace
