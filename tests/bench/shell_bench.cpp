// The title screen redraws on every 100 ms poll while no picture is open:
// one redraw (hues, stretched background, icon, texts) must take a small part of that.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTimer>

#include "bench/BenchApp.h"
#include "platform/ScriptedPlatform.h"
#include "shell/TintrollaForm.h"

static void BM_DrawTitleScreen(benchmark::State& state) {
    BenchApp();
    QTemporaryDir dir;
    platform::ScriptedPlatform platform;
    TintrollaForm form(platform, dir.path());
    form.stopTimers();
    for (auto _ : state) {
        form.DrawTitleScreen();
        benchmark::DoNotOptimize(form.workspace().Picture1.data());
    }
}
BENCHMARK(BM_DrawTitleScreen)->Unit(benchmark::kMillisecond);
