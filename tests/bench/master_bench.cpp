// Speed of the full-size render of a region: one wide roller application's
// square on a 12 MP master.
#include <benchmark/benchmark.h>

#include "paint/MasterScene.h"

namespace {

using namespace painttest;

// A 4000 x 3000 room with six random strokes of two boxes.
struct Painted : MasterScene {
    Painted() : MasterScene(DrawMaster(4000, 3000, [](int x, int y) { return Room(x * 2 / 5, y * 2 / 5); })) {
        PaintRandomly(*this, 3);
    }
};

// One wide application's square of work pixels, on a painted border.
void BM_MasterRegion12MP(benchmark::State& state) {
    static const Painted s;
    const master::PixelRect r = master::AffectedRect({180, 120, 221, 161}, s.master.width(), s.master.height(), s.ws);
    std::vector<uint32_t> out(static_cast<size_t>(r.width()) * r.height());
    for (auto _ : state) {
        master::Render(s.master, s.ws, r, {out.data(), r.width(), master::PixelFormat::Argb32});
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["pixels"] = r.width() * r.height();
}

BENCHMARK(BM_MasterRegion12MP)->Unit(benchmark::kMillisecond);

} // namespace
