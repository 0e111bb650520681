// Speed of the fill on a 400 x 300 photo that is one grainy, shaded wall: a
// click that covers the whole picture, connected (0) or similar everywhere (1).
#include <benchmark/benchmark.h>

#include "paint/PhotoArt.h"
#include "paint/Tools.h"

namespace {

using namespace painttest;

struct Wall {
    Workspace ws;
    FakeHost host{ws};
    PaintEngine engine{ws, host};
    Wall() {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                SetPhotoPixel(ws, x, y, HSLcolor::JoinColor(200 - x / 40 + (x * 7 + y * 3) % 5, 180 - y / 40 + (x + y) % 3, 130));
        ws.Boxes[1] = {"", HSLcolor::JoinColor(80, 200, 120), 0xB4A06E};
        LoadDrawColor(ws, 1);
        ws.PictureLoaded = true;
        ws.BlendEdges = ws.ExpandEdges = false;
        SetSizeTool(ws, SizeTool::Fill);
    }
};

void BM_Fill(benchmark::State& state) {
    static Wall wall;
    Workspace& ws = wall.ws;
    const bool similar = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        ws.ClearMask();
        ws.StrokeNumber = 0;
        state.ResumeTiming();
        wall.engine.MouseDown(kLeftButton, 200, 150, similar);
    }
    // Every pixel of the picture is painted, or the figure means nothing.
    state.counters["painted"] = Workspace::kWidth * Workspace::kHeight - (CountStroke(ws, 0) - (Workspace::kMaskPlane - 400 * 300));
}

} // namespace

BENCHMARK(BM_Fill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
