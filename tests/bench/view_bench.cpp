// The work picture at 3x: after a roller application only the changed
// rectangle is converted, scaled and painted again; a change of every pixel
// (a picture opened, clear all) takes the whole picture through the same road.
// With a 12 MP master the same at 3x, and the whole view at Fit on a
// 2560 x 1440 screen, drawn from the master.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "model/Picture.h"
#include "paint/MasterScene.h"
#include "paint/qt/PictureView.h"

namespace {
void EnsureApplication() {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>("view_bench"), nullptr};
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// Changes the pixels of `area`, then lets the view find the change, scale it
// and paint what it asked to repaint into an image of the window's size.
void Repaint(benchmark::State& state, const QRect& area) {
    EnsureApplication();
    Picture picture(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) picture.setPixel(x, y, (x * 7 + y * 3) % 256 + 256 * (y % 200) + 65536 * (x % 180));
    PictureView view;
    view.setPicture(&picture);
    view.setScale(3.0);
    view.resize(PictureView::frameSizeFor(3.0, QSize(400, 300)));
    QImage screen(view.size(), QImage::Format_RGB32);
    int32_t shade = 0x203040;
    for (auto _ : state) {
        shade ^= 0x0F0F0F;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) picture.setPixel(x, y, shade + x);
        const QRect dirty = view.refresh();
        view.render(&screen, dirty.topLeft(), QRegion(dirty), QWidget::DrawChildren);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
} // namespace

static void BM_Repaint3xFullPicture(benchmark::State& state) { Repaint(state, QRect(0, 0, 400, 300)); }
BENCHMARK(BM_Repaint3xFullPicture)->Unit(benchmark::kMillisecond);

// A wide roller's application reaches 20 rings around the mouse: 41 x 41 pixels.
static void BM_Repaint3xOneApplication(benchmark::State& state) { Repaint(state, QRect(180, 130, 41, 41)); }
BENCHMARK(BM_Repaint3xOneApplication)->Unit(benchmark::kMicrosecond);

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
    EnsureApplication();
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
    EnsureApplication();
    MasterView m(4.5);
    for (auto _ : state) {
        m.scene.ws.BlendEdges = !m.scene.ws.BlendEdges;
        m.paint(m.view.refresh());
        benchmark::DoNotOptimize(m.screen.constBits());
    }
}
BENCHMARK(BM_MasterViewFitWhole)->Unit(benchmark::kMillisecond);

// The same with the master scaled again first, as a new window size or photo needs.
static void BM_MasterViewFitRescaled(benchmark::State& state) {
    EnsureApplication();
    MasterView m(4.5);
    for (auto _ : state) {
        m.view.masterChanged();
        m.paint(m.view.rect());
        benchmark::DoNotOptimize(m.screen.constBits());
    }
}
BENCHMARK(BM_MasterViewFitRescaled)->Unit(benchmark::kMillisecond);

// A window resized at Fit: the photo scaled again to each new size and the
// whole view rendered and painted.
static void BM_MasterViewFitResized(benchmark::State& state) {
    EnsureApplication();
    MasterView m(4.5);
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        m.view.setScale(wider ? 4.45 : 4.5);
        m.paint(m.view.rect());
        benchmark::DoNotOptimize(m.screen.constBits());
    }
}
BENCHMARK(BM_MasterViewFitResized)->Unit(benchmark::kMillisecond);
