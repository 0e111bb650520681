// Speed of schemes side by side: a painted 12 MP master shown with four
// schemes in a 2 x 2 grid on a 1920 x 1080 screen. The whole compare is one
// scaling of the master to the tile size and four renders at that size.
#include <benchmark/benchmark.h>

#include "paint/MasterScene.h"
#include "scheme/SchemeCompare.h"

namespace {

using namespace painttest;

struct Compared {
    MasterScene scene;
    std::vector<ColorBoxes> schemes;
    schemes::CompareLayout layout;
    Compared() : scene(DrawMaster(4000, 3000, [](int x, int y) { return Room(x * 2 / 5, y * 2 / 5); })) {
        PaintRandomly(scene, 3);
        // The current scheme and three others, every painted box recoloured.
        for (int s = 0; s < 4; ++s) {
            ColorBoxes boxes = scene.ws.Boxes;
            for (int i = 1; i <= 2; ++i)
                if (s > 0) boxes[static_cast<size_t>(i)].color = HSLcolor::JoinColor(40 * s, 200 - 30 * s, 60 + 20 * i);
            schemes.push_back(boxes);
        }
        // A 1920 x 1080 screen's available area less the dialog's frame,
        // buttons and captions.
        layout = schemes::LayoutCompare(4, 4000, 3000, 1896, 990, 24, 8);
    }
};

void BM_CompareFourSchemes12MP(benchmark::State& state) {
    static Compared c;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            schemes::RenderCompare(c.scene.master, c.scene.ws, c.schemes, c.layout.tileWidth, c.layout.tileHeight));
    state.counters["tileWidth"] = c.layout.tileWidth;
    state.counters["tileHeight"] = c.layout.tileHeight;
}

BENCHMARK(BM_CompareFourSchemes12MP)->Unit(benchmark::kMillisecond);

} // namespace
