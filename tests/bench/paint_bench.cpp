// Speed of the painting engine on a 400 x 300 photo with painted bands: one
// roller application, the edge passes, a box repaint, undo, redo and the
// refresh command.
#include <benchmark/benchmark.h>

#include "paint/PhotoArt.h"

namespace {

using namespace painttest;

// A wall lit from the left, with a little grain so that the roller meets real
// tolerances; boxes 1..3 paint bands of it.
struct House {
    Workspace ws;
    FakeHost host{ws};
    PaintEngine engine{ws, host};
    House() {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                SetPhotoPixel(ws, x, y, HSLcolor::JoinColor(230 - x / 8 + (x + y) % 8, 210 - x / 8, 140 - x / 16));
        for (int box = 1; box <= 3; ++box) {
            ws.Boxes[static_cast<size_t>(box)] = {"", HSLcolor::JoinColor(80 * box, 200, 120), 0xB4A06E};
            DrawMask(ws, Art(70, std::string(400, static_cast<char>('0' + box))), box, 0, 80 * box - 70);
        }
        ws.PictureLoaded = true;
        ws.StrokeNumber = 3;
    }
};

House& Scene() { static House house; return house; }

// One application, wide (1) or narrow (0), on bare wall from a fresh seed.
// The seeds lie along the bare strip at the bottom, a roller square apart,
// and each application paints its whole square. Once all are painted, the
// rows they painted are put back untimed, as a user painting again finds the
// rest of the picture where it was; stopping the clock only then keeps its
// own cost out of the figure.
void BM_Roller(benchmark::State& state) {
    Workspace& ws = Scene().ws;
    const std::vector<int16_t> mask = ws.PaintMask;
    ws.WideRoller = state.range(0) != 0;
    constexpr int kSeeds = 8, y = 270, kReach = 20;
    auto restoreRows = [&] {
        for (int plane : {0, Workspace::kMaskPlane}) {
            const auto from = static_cast<std::ptrdiff_t>(plane + Workspace::kMaskWidth * (y - kReach));
            const auto to = static_cast<std::ptrdiff_t>(plane + Workspace::kMaskWidth * (y + kReach + 1));
            std::copy(mask.begin() + from, mask.begin() + to, ws.PaintMask.begin() + from);
        }
    };
    int seed = 0;
    for (auto _ : state) {
        if (seed == kSeeds) {
            state.PauseTiming();
            restoreRows();
            seed = 0;
            state.ResumeTiming();
        }
        const int x = 30 + 42 * seed++;
        ws.Stroke(x, y) = 3;  // the seed a press of box 1 leaves, as stroke 3
        ws.ColorPlane(x, y) = 1;
        for (int i = 0; i < 6; ++i) ws.MatchColor[static_cast<size_t>(i)] = static_cast<float>(ws.Plane(x, y, i));
        ws.StrokeLeft = ws.StrokeRight = static_cast<int16_t>(x);
        ws.StrokeTop = ws.StrokeBottom = static_cast<int16_t>(y);
        Scene().engine.RollerAt(x, y);
    }
    ws.PaintMask = mask;
}

// Mode 2 blends, mode 1 draws plain.
void BM_RenderEdges(benchmark::State& state) {
    for (auto _ : state) Scene().engine.RenderEdges(static_cast<int>(state.range(0)));
}
void BM_RepaintColor(benchmark::State& state) { for (auto _ : state) Scene().engine.RepaintColor(2); }
void BM_RefreshAll(benchmark::State& state) { for (auto _ : state) Scene().engine.RefreshAll(); }

// Undo of the last band (its redo untimed), and the redo (its undo untimed).
void BM_UndoRedo(benchmark::State& state) {
    PaintEngine& engine = Scene().engine;
    const bool timeUndo = state.range(0) != 0;
    for (auto _ : state) {
        if (!timeUndo) state.PauseTiming();
        engine.UndoStroke();
        if (!timeUndo) state.ResumeTiming(); else state.PauseTiming();
        engine.RedoStroke();
        if (timeUndo) state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_Roller)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderEdges)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintColor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedo)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAll)->Unit(benchmark::kMillisecond);
