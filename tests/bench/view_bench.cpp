// The work picture at 3x: after a roller application only the changed
// rectangle is converted, scaled and painted again; a change of every pixel
// (a picture opened, clear all) takes the whole picture through the same road.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "model/Picture.h"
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
