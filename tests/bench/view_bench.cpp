// The view drawn from a 12 MP master: its update after one wide roller
// application at 3x, and the whole view at Fit on a 2560 x 1440 screen.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench/BenchApp.h"
#include "paint/MasterScene.h"
#include "paint/qt/PictureView.h"

namespace {
using namespace painttest;

// A 4000 x 3000 room painted with six random strokes, its work picture shown
// by a view drawn from it.
struct MasterView {
    MasterScene scene{DrawMaster(4000, 3000, [](int x, int y) { return Room(x * 2 / 5, y * 2 / 5); })};
    PictureView view;
    QImage screen;
    explicit MasterView(double scale) {
        PaintRandomly(scene, 3);
        scene.ws.Master = scene.master;
        view.setPicture(&scene.ws.Picture1);
        view.setWorkspace(&scene.ws);
        view.setScale(scale);
        view.resize(PictureView::frameSizeFor(scale, QSize(400, 300)));
        screen = QImage(view.size(), QImage::Format_RGB32);
        view.refresh();
    }
    void paint(const QRect& dirty) { view.render(&screen, dirty.topLeft(), QRegion(dirty), QWidget::DrawChildren); }
};
} // namespace

// One wide roller application (and its undo, in turn) across a painted
// border; the engine's part is not timed, only the view's update and paint.
static void BM_MasterView3xOneApplication(benchmark::State& state) {
    BenchApp();
    MasterView m(3.0);
    if (!m.view.drawsMaster()) state.SkipWithError("the view does not draw the master");
    bool painted = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (painted) {
            m.scene.engine.UndoStroke();
        } else {
            m.scene.engine.MouseDown(kLeftButton, 200, 140);
            m.scene.engine.MouseUp(kLeftButton, 200, 140);
        }
        painted = !painted;
        state.ResumeTiming();
        m.paint(m.view.refresh());
        benchmark::DoNotOptimize(m.screen.constBits());
    }
}
BENCHMARK(BM_MasterView3xOneApplication)->Unit(benchmark::kMicrosecond);

// Every pixel of the view at Fit (1800 x 1350 of a 2560 x 1440 screen)
// rendered again from the scaled photo and painted: Blend Edges turned over.
static void BM_MasterViewFitWhole(benchmark::State& state) {
    BenchApp();
    MasterView m(4.5);
    for (auto _ : state) {
        m.scene.ws.BlendEdges = !m.scene.ws.BlendEdges;
        m.paint(m.view.refresh());
        benchmark::DoNotOptimize(m.screen.constBits());
    }
}
BENCHMARK(BM_MasterViewFitWhole)->Unit(benchmark::kMillisecond);
