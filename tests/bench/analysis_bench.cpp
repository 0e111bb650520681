// Speed of the photo analysis on a fitted 400 x 300 photo, without the
// decoding and fitting before it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "imaging/HSLcolor.h"
#include "store/Analysis.h"

namespace {

// Every pixel a different colour with grain, so that the tone planes meet
// many hues, saturations and luminances.
Workspace& Photo() {
    static Workspace ws = [] {
        Workspace w;
        uint32_t seed = 12345;
        for (int y = 0; y < Workspace::kHeight; ++y)
            for (int x = 0; x < Workspace::kWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int grain = static_cast<int>(seed >> 28);
                w.Picture2.setPixel(x, y, HSLcolor::JoinColor((x * 255 / 399 + grain) % 256, (y * 255 / 299 + 3 * grain) % 256,
                                                              (x + y + 5 * grain) % 256));
            }
        return w;
    }();
    return ws;
}

void BM_AnalysePhoto(benchmark::State& state) {
    Workspace& ws = Photo();
    for (auto _ : state) benchmark::DoNotOptimize(store::AnalysePhoto(ws, nullptr));
}

} // namespace

BENCHMARK(BM_AnalysePhoto)->Unit(benchmark::kMillisecond);
