// Speed of schemes side by side: a painted 12 MP master shown with four
// schemes in a 2 x 2 grid on a 1920 x 1080 screen. The whole compare is one
// scaling of the master to the tile size and four renders at that size.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/BenchApp.h"
#include "paint/MasterScene.h"
#include "platform/ScriptedPlatform.h"
#include "scheme/SchemeCompare.h"
#include "scheme/SchemeFile.h"
#include "scheme/qt/SchemeCompareDialog.h"
#include "store/qt/QtPaths.h"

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

Compared& Scene() {
    static Compared compared;
    return compared;
}

void BM_CompareFourSchemes12MP(benchmark::State& state) {
    Compared& c = Scene();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            schemes::RenderCompare(c.scene.master, c.scene.ws, c.schemes, c.layout.tileWidth, c.layout.tileHeight));
    state.counters["tileWidth"] = c.layout.tileWidth;
    state.counters["tileHeight"] = c.layout.tileHeight;
}

// The four renders alone, from the master already scaled.
void BM_CompareRendersOnly(benchmark::State& state) {
    Compared& c = Scene();
    const Picture scaled = store::ScalePicture(c.scene.master, c.layout.tileWidth, c.layout.tileHeight);
    for (auto _ : state)
        for (const ColorBoxes& boxes : c.schemes)
            benchmark::DoNotOptimize(schemes::RenderWithScheme(scaled, c.scene.ws, boxes));
}

// The form as the user meets it: three scheme files read, the grid drawn and
// its tiles made, on a 1920 x 1080 screen.
void BM_CompareForm12MP(benchmark::State& state) {
    BenchApp();
    Compared& c = Scene();
    QTemporaryDir dir;
    QStringList files;
    for (int s = 1; s < 4; ++s) {
        files << dir.filePath(QStringLiteral("Scheme %1.csc").arg(s));
        std::string problem;
        SchemeFile::Write(store::LocalPath(files.back()), c.schemes[static_cast<size_t>(s)], problem);
    }
    platform::ScriptedPlatform platform;
    for (auto _ : state) {
        SchemeCompareDialog dialog(c.scene.ws, c.scene.master, platform, QRect(0, 0, 1920, 1080), files);
        benchmark::DoNotOptimize(dialog.tileCount());
    }
}

BENCHMARK(BM_CompareFourSchemes12MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareRendersOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareForm12MP)->Unit(benchmark::kMillisecond);

} // namespace
