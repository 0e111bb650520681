// The work picture on a screen of two device pixels per pixel: at 1x the
// view is drawn from the photo at its own resolution, at the device pixels
// shown, and the mouse still reaches the work pixel under it.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"

using namespace painttest;

namespace {
// A sunlit wall with a blue door at (100, 100), 40 x 30, the door painted
// with box 1; the master twice the size with a dark line one master pixel
// high at row 201, across wall and door.
constexpr int kLineRow = 201;
void DrawRoom(Workspace& ws) {
    DrawPhoto(ws, Art(300, std::string(400, 'Y')));
    DrawPhoto(ws, Art(30, std::string(40, 'B')), 100, 100);
    DrawMask(ws, Art(30, std::string(40, '1')), 1, 100, 100);
    ws.Boxes[1] = {"", HSLcolor::JoinColor(200, 60, 30), Swatch('B')};
    Picture master(2 * Workspace::kWidth, 2 * Workspace::kHeight);
    for (int y = 0; y < master.height(); ++y)
        for (int x = 0; x < master.width(); ++x)
            master.setPixel(x, y, y == kLineRow ? HSLcolor::JoinColor(20, 20, 30) : ws.Picture2.pixel(x / 2, y / 2));
    ws.Master = std::move(master);
    ws.PictureLoaded = true;
}

QRgb Rgb(int32_t color) {
    const HSLcolor::RGB c = HSLcolor::SplitColor(color);
    return qRgb(c.red, c.green, c.blue);
}
bool Dark(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60; }
} // namespace

class HiDpiViewTest : public QObject {
    Q_OBJECT
private slots:
    void oneToOneOnADoubleScreenDrawsTheMaster() {
        Workspace ws;
        DrawRoom(ws);
        PictureView view;
        view.setPicture(&ws.Picture1);
        view.setWorkspace(&ws);
        view.resize(PictureView::frameSizeFor(1.0, QSize(Workspace::kWidth, Workspace::kHeight)));
        QCOMPARE(view.devicePixelRatioF(), 2.0);
        QVERIFY(view.drawsMaster());
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.size(), 2 * view.size());
        // Device pixel (x, y) of the picture.
        auto at = [&shown](int x, int y) { return shown.pixel(2 * PictureView::kBorder + x, 2 * PictureView::kBorder + y); };
        QVERIFY(Dark(at(600, kLineRow)));   // the line, one device pixel high
        QCOMPARE(at(600, kLineRow - 1), Rgb(Swatch('Y')));
        QCOMPARE(at(600, kLineRow + 1), Rgb(Swatch('Y')));
        const QRgb door = at(240, 230);                  // the blue door painted rust
        QVERIFY(qRed(door) > qBlue(door) + 20);
        QCOMPARE(at(40, 40), Rgb(Swatch('Y')));          // the wall untouched

        // The mouse maps to work pixels as on a 1x screen.
        QSignalSpy pressed(&view, &PictureView::mousePressed);
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(PictureView::kBorder + 120, PictureView::kBorder + 115));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().at(1).toFloat(), 120.0f);
        QCOMPARE(pressed.first().at(2).toFloat(), 115.0f);
    }
};

int main(int argc, char** argv) {
    // Set before the application reads it: every screen doubles.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_view_test.moc"
