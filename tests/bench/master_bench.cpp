// Speed of the full-size render: the part a view redraws after one wide
// roller application (at 3x and on a 12 MP master), the whole view at Fit
// on a 2560 x 1440 screen, a whole 12 MP render, and the steps around it
// (the fit of a 24 MP photo, the view's scaled photo, the kept JPEG and its
// fifth file read back).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "imaging/MasterJpeg.h"
#include "store/MasterFile.h"
#include "store/SaveSet.h"
#include "paint/MasterScene.h"

namespace {

using namespace painttest;

// A 4000 x 3000 room with six random strokes of two boxes.
struct Painted {
    MasterScene scene;
    Picture atFit, at3x;
    Painted()
        : scene(DrawMaster(4000, 3000, [](int x, int y) { return Room(x * 2 / 5, y * 2 / 5); })),
          atFit(store::ScalePicture(scene.master, 1800, 1350)), at3x(store::ScalePicture(scene.master, 1200, 900)) {
        PaintRandomly(scene, 3);
    }
};

Painted& Scene() {
    static Painted painted;
    return painted;
}

// One wide application's square of work pixels, on a painted border.
constexpr master::PixelRect kApplication{180, 120, 221, 161};

void RenderPart(benchmark::State& state, const Picture& photo, master::PixelRect cells) {
    const Workspace& ws = Scene().scene.ws;
    const master::PixelRect r = master::AffectedRect(cells, photo.width(), photo.height(), ws);
    std::vector<uint32_t> out(static_cast<size_t>(r.width()) * r.height());
    for (auto _ : state) {
        master::Render(photo, ws, r, {out.data(), r.width(), master::PixelFormat::Argb32});
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["pixels"] = r.width() * r.height();
}

void BM_MasterApplication3x(benchmark::State& state) { RenderPart(state, Scene().at3x, kApplication); }
void BM_MasterApplication12MP(benchmark::State& state) { RenderPart(state, Scene().scene.master, kApplication); }
void BM_MasterFitView(benchmark::State& state) {
    RenderPart(state, Scene().atFit, {0, 0, Workspace::kWidth, Workspace::kHeight});
}

void BM_MasterWhole12MP(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(master::RenderWhole(Scene().scene.master, Scene().scene.ws));
}

// The view's photo for Fit, made once per zoom or window size.
void BM_MasterScaleToFit(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(store::ScalePicture(Scene().scene.master, 1800, 1350));
}

// A 24 MP decode cut to its 12 MP master.
void BM_FitMaster24MP(benchmark::State& state) {
    std::vector<uint32_t> photo(6000u * 4000u, 0xFFB4A06Eu);
    for (auto _ : state)
        benchmark::DoNotOptimize(store::FitMaster({photo.data(), 6000, 4000, 6000}, 6000, 4000, true));
}

void BM_MasterJpegEncode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(imaging::EncodeJpeg(Scene().scene.master));
}
void BM_MasterJpegDecode(benchmark::State& state) {
    const std::vector<uint8_t> bytes = imaging::EncodeJpeg(Scene().scene.master);
    Picture out;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(imaging::DecodeJpeg(bytes.data(), bytes.size(), out, error));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// A saved work's fifth file read back as its master: read, decode, and the
// check that it shows the work's photo.
void BM_ReadMasterFile(benchmark::State& state) {
    const std::string base = std::filesystem::temp_directory_path() / "tintrolla_bench_master";
    const store::WorkFiles files{{'v'}, {'p'}, {'m'}, {'s'}, store::MasterFileContent({}, Scene().scene.master)};
    std::string error;
    if (!store::SaveWorkFiles(base, files, error)) state.SkipWithError(error.c_str());
    const Picture photo = store::ScalePicture(Scene().scene.master, 400, 300);
    for (auto _ : state) benchmark::DoNotOptimize(store::ReadMasterFile(base, photo).picture.data());
    store::DeleteWorkFiles(base, error);
}

BENCHMARK(BM_MasterApplication3x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterApplication12MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterFitView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterWhole12MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterScaleToFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitMaster24MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterJpegEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterJpegDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMasterFile)->Unit(benchmark::kMillisecond);

} // namespace
