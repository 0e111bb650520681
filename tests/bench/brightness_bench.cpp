// Speed of brightness and contrast: opening the preview, one preview redraw
// (150 x 100 pixels, what every scroll bar move costs) and the apply pass
// over the 400 x 300 photo without the per-row screen updates.
#include <benchmark/benchmark.h>

#include "imaging/Brightness.h"
#include "imaging/HSLcolor.h"
#include "model/Workspace.h"

namespace {

using namespace BrightnessContrast;

// A wall lit from the left with some grain, so that neighbours differ.
Picture House() {
    Picture p(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            p.setPixel(x, y, HSLcolor::JoinColor(230 - x / 8 + (x + y) % 8, 210 - x / 8 - y / 6, 140 - x / 16 + y % 5));
    return p;
}

void BM_PreviewOpen(benchmark::State& state) {
    const Picture work = House();
    Preview preview;
    for (auto _ : state) preview.Open(work);
}

void BM_PreviewRedraw(benchmark::State& state) {
    Preview preview;
    preview.Open(House());
    const Measurement& m = preview.measurement();
    int step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(preview.Redraw(m.brightnessBase + 1 + step % 3, m.contrastBase + 2));
        ++step;
    }
    state.SetItemsProcessed(state.iterations() * kPreviewWidth * kPreviewHeight);
}

void BM_ApplyPhoto(benchmark::State& state) {
    Workspace ws;
    const Picture photo = House();
    Preview preview;
    preview.Open(photo);
    const Transform t(preview.measurement(), preview.measurement().brightnessBase + 2, preview.measurement().contrastBase + 1);
    for (int i = 1; i <= kColorBoxCount; ++i) ws.Boxes[static_cast<size_t>(i)].reference = HSLcolor::JoinColor(20 * i, 150, 90);
    const ColorBoxes boxes = ws.Boxes;
    for (auto _ : state) {
        state.PauseTiming();
        ws.Picture2 = photo;
        ws.Boxes = boxes;
        state.ResumeTiming();
        Apply(ws, t, true, {});
    }
    state.SetItemsProcessed(state.iterations() * 400 * 300);
}

} // namespace

BENCHMARK(BM_PreviewOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyPhoto)->Unit(benchmark::kMillisecond);
