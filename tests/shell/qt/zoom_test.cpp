// Zooming the work picture: the window's layout at each zoom, the picture
// drawn in whole blocks or filtered, only changed parts repainted, and the
// mouse reaching the same work pixels whatever the zoom.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <cmath>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "shell/Artwork.h"
#include "support/FormFixture.h"

using namespace painttest;

namespace {
const QSize kWork(Workspace::kWidth, Workspace::kHeight);

void Choose(FormFixture& f, const char* item) { f.form().menuItems.value(QString::fromLatin1(item))->trigger(); }

// The screen pixel in the middle of the block that shows work pixel (x, y).
QPoint At(const PictureView* view, int x, int y) {
    const QSize shown = PictureView::displaySize(view->scale(), kWork);
    return QPoint(PictureView::kBorder + int(std::floor((x + 0.5) * shown.width() / kWork.width())),
                  PictureView::kBorder + int(std::floor((y + 0.5) * shown.height() / kWork.height())));
}

QHash<QString, QRect> Geometries(FormFixture& f) {
    QHash<QString, QRect> all;
    for (QWidget* w : f.form().client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) all.insert(w->objectName(), w->geometry());
    return all;
}

// Every pixel its own colour, red and blue running different ways.
void DrawGradient(Workspace& ws) {
    for (int y = 0; y < kWork.height(); ++y)
        for (int x = 0; x < kWork.width(); ++x) ws.Picture1.setPixel(x, y, HSLcolor::JoinColor(x % 251, (x + 3 * y) % 256, y % 241));
}

// A sunlit wall with a blue door and a brick pier; box 1 has a colour, no reference yet.
void LoadRoom(FormFixture& f) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(300, std::string(400, 'Y')));
    DrawPhoto(ws, Art(30, std::string(40, 'B')), 100, 100);
    DrawPhoto(ws, Art(20, std::string(12, 'R')), 146, 140);
    ws.PictureLoaded = true;
    ws.Boxes[1].color = HSLcolor::JoinColor(200, 60, 30);
    f.form().UpdatePictureCursor();
    f.form().ToolStateChanged();
    f.form().RefreshPicture();
}
} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void layoutGrowsWithThePicture();
    void wholeZoomsDrawSquareBlocks();
    void fitTakesTheLargestScale();
    void refreshTouchesOnlyTheChange();
    void everyScreenPixelHitsItsBlock_data();
    void everyScreenPixelHitsItsBlock();
    void fractionalScalesAreFiltered_data();
    void fractionalScalesAreFiltered();
    void toolsReachTheSamePixels_data();
    void toolsReachTheSamePixels();
};

void ZoomTest::layoutGrowsWithThePicture() {
    FormFixture f;
    f.form().show();
    const QHash<QString, QRect> start = Geometries(f);
    const QSize window = f.form().size();
    QCOMPARE(start.value("Picture1"), QRect(144, 40, 404, 304));

    // The picture grows by 400 x 300 per step; what lies right of it or
    // below it moves along, the rest stays; the toolbar spans the window.
    for (const int z : {2, 3}) {
        Choose(f, z == 2 ? "Zoom2MenuItem" : "Zoom3MenuItem");
        const int dx = 400 * (z - 1), dy = 300 * (z - 1);
        QHash<QString, QRect> now = Geometries(f);
        QCOMPARE(f.form().client->size(), QSize(671 + dx, 375 + dy));
        QCOMPARE(f.form().size(), window + QSize(dx, dy));
        QCOMPARE(f.form().minimumSize(), f.form().maximumSize());
        QCOMPARE(now.take("Picture1"), QRect(144, 40, 400 * z + 4, 300 * z + 4));
        QCOMPARE(now.take("Toolbar1"), start.value("Toolbar1").adjusted(0, 0, dx, 0));
        QCOMPARE(now.take("ColorSchemeFrame"), start.value("ColorSchemeFrame").translated(dx, 0));
        QCOMPARE(now.take("LoadwithPictureCheckbox"), start.value("LoadwithPictureCheckbox").translated(dx, dy));
        for (const char* below : {"AutoCropCheckbox", "BlendEdgesCheckbox", "ExpandEdgesCheckbox", "ProtectPaintCheckbox"})
            QCOMPARE(now.take(below), start.value(below).translated(0, dy));
        for (const char* left : {"Label1", "Drive1", "Dir1", "File1"}) QCOMPARE(now.take(left), start.value(left));
    }
    Choose(f, "Zoom1MenuItem");
    QCOMPARE(Geometries(f), start);
    QCOMPARE(f.form().size(), window);
    QCOMPARE(f.form().client->size(), QSize(671, 375));

    // The View menu ticks the zoom in use.
    for (const char* item : {"Zoom3MenuItem", "ZoomFitMenuItem", "Zoom1MenuItem"}) {
        Choose(f, item);
        emit f.form().menus.value("ViewMenu")->aboutToShow();
        for (const char* other : {"Zoom1MenuItem", "Zoom2MenuItem", "Zoom3MenuItem", "ZoomFitMenuItem"})
            QVERIFY2(f.form().menuItems.value(other)->isChecked() == (QByteArray(other) == item), other);
    }
}

void ZoomTest::wholeZoomsDrawSquareBlocks() {
    FormFixture f;
    f.ws().PictureLoaded = true;
    DrawGradient(f.ws());
    f.form().RefreshPicture();
    // On a screen of d device pixels a point, a work pixel at zoom k is a
    // block of k * d device pixels; a block of a fractional size is filtered.
    const double d = f.form().Picture1->devicePixelRatioF();
    for (const char* item : {"Zoom1MenuItem", "Zoom2MenuItem", "Zoom3MenuItem"}) {
        Choose(f, item);
        const int k = item[4] - '0';
        if (k * d != std::floor(k * d)) continue;
        const int b = static_cast<int>(k * d), border = static_cast<int>(PictureView::kBorder * d);
        const QImage shown = f.form().Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(400 * b + 2 * border, 300 * b + 2 * border));
        int wrong = 0;
        for (int y = 0; y < 300 * b; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y + border)) + border;
            for (int x = 0; x < 400 * b; ++x) {
                const QRgb c = line[x];
                wrong += HSLcolor::JoinColor(qRed(c), qGreen(c), qBlue(c)) != f.ws().Picture1.pixel(x / b, y / b);
            }
        }
        QVERIFY2(wrong == 0, item);
    }
    // Going back to 1x draws exactly what the work picture holds.
    Choose(f, "Zoom1MenuItem");
    if (d == 1.0) QCOMPARE(f.form().Picture1->scaledImage(), ToQImage(f.ws().Picture1));
}

void ZoomTest::fitTakesTheLargestScale() {
    FormFixture f;
    f.form().show();
    const QSize oneX = f.form().size();
    const QRect scheme = f.form().ColorSchemeFrame->geometry();
    f.ws().PictureLoaded = true;
    f.ws().Picture1.fill(HSLcolor::JoinColor(30, 60, 190));
    f.form().RefreshPicture();
    Choose(f, "ZoomFitMenuItem");
    QCOMPARE(f.form().minimumSize(), oneX);
    QVERIFY(f.form().maximumSize().width() > 4000);

    // Room for the picture: 1000 - 267 by 600 - 71 pixels, so the height
    // decides: (529 - 4) / 300 = 1.75, drawn 700 x 525, in the middle across.
    f.form().resize(oneX + QSize(1000 - 671, 600 - 375));
    QTRY_COMPARE(f.form().client->size(), QSize(1000, 600));
    QCOMPARE(f.form().Picture1->scale(), 1.75);
    QCOMPARE(f.form().Picture1->geometry(), QRect(144 + (733 - 704) / 2, 40, 704, 529));
    QCOMPARE(f.form().ColorSchemeFrame->geometry(), scheme.translated(1000 - 671, 0));
    QCOMPARE(f.form().AutoCropCheckbox->y(), 352 + 600 - 375);
    // A filtered picture of one colour stays that colour.
    const QImage shown = f.form().Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double d = shown.devicePixelRatio();
    const QRect inside(QPoint(std::ceil(2 * d), std::ceil(2 * d)), QPoint(std::floor(702 * d) - 1, std::floor(527 * d) - 1));
    int other = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) other += shown.pixel(x, y) != qRgb(30, 60, 190);
    QCOMPARE(other, 0);
}

void ZoomTest::refreshTouchesOnlyTheChange() {
    FormFixture f;
    f.ws().PictureLoaded = true;
    DrawGradient(f.ws());
    f.form().RefreshPicture();
    Choose(f, "Zoom3MenuItem");
    PictureView* view = f.form().Picture1;
    QVERIFY(view->refresh().isEmpty());
    const QImage before = view->scaledImage();
    f.ws().Picture1.setPixel(50, 60, 0x123456);
    f.ws().Picture1.setPixel(52, 61, 0x654321);
    const double d = view->devicePixelRatioF();
    if (d != std::floor(d)) QSKIP("at a fractional pixel ratio 3x is filtered");
    const int r = static_cast<int>(d);
    QCOMPARE(view->refresh(), QRect(2 + 150, 2 + 180, 9, 6));
    // Outside the two pixels' blocks the scaled picture is as it was.
    QImage expected = before;
    for (int y = 0; y < 6 * r; ++y)
        for (int x = 0; x < 9 * r; ++x)
            expected.setPixel(150 * r + x, 180 * r + y, view->scaledImage().pixel(150 * r + x, 180 * r + y));
    QCOMPARE(view->scaledImage(), expected);
    QCOMPARE(view->scaledImage().pixel(157 * r, 184 * r), qRgb(0x21, 0x43, 0x65));
}

void ZoomTest::everyScreenPixelHitsItsBlock_data() {
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 2.0, 3.0, 1.75, 2.4}) QTest::newRow(qPrintable(QString::number(scale))) << scale;
}

// Whatever the scale, a screen pixel reaches (after the engine's rounding to
// the nearest pixel) the work pixel in whose block the screen pixel's centre lies.
void ZoomTest::everyScreenPixelHitsItsBlock() {
    QFETCH(double, scale);
    Picture picture(400, 300);
    PictureView view;
    view.setPicture(&picture);
    view.setScale(scale);
    const QSize shown = PictureView::displaySize(scale, kWork);
    QCOMPARE(shown, QSize(int(std::floor(400 * scale + 1e-6)), int(std::floor(300 * scale + 1e-6))));
    const double sx = double(shown.width()) / 400, sy = double(shown.height()) / 300;
    int wrong = 0;
    for (int p = 0; p < shown.width(); ++p) {
        const QPointF at = view.toPicture(QPointF(p + PictureView::kBorder, PictureView::kBorder));
        wrong += std::nearbyint(static_cast<float>(at.x())) != std::floor((p + 0.5) / sx);
    }
    for (int p = 0; p < shown.height(); ++p) {
        const QPointF at = view.toPicture(QPointF(PictureView::kBorder, p + PictureView::kBorder));
        wrong += std::nearbyint(static_cast<float>(at.y())) != std::floor((p + 0.5) / sy);
    }
    QCOMPARE(wrong, 0);
    // The border maps outside the picture, where the tools do nothing.
    QVERIFY(std::nearbyint(view.toPicture(QPointF(0, 0)).x()) < 0);
}

void ZoomTest::fractionalScalesAreFiltered_data() {
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 2.0, 1.5, 2.25}) QTest::newRow(qPrintable(QString::number(scale))) << scale;
}

// Black left of column 200, white from it on: whole device scales keep the
// edge hard; fractional ones blend it over a few grey columns.
void ZoomTest::fractionalScalesAreFiltered() {
    QFETCH(double, scale);
    Picture picture(400, 300, 0);
    for (int y = 0; y < 300; ++y)
        for (int x = 200; x < 400; ++x) picture.setPixel(x, y, 0xFFFFFF);
    PictureView view;
    view.setPicture(&picture);
    view.setScale(scale);
    const QImage& scaled = view.scaledImage();
    const double device = scale * view.devicePixelRatioF();
    QCOMPARE(scaled.width(), int(std::lrint(std::floor(400 * scale + 1e-6) * view.devicePixelRatioF())));
    int grey = 0;
    for (int x = 0; x < scaled.width(); ++x) {
        const QRgb c = scaled.pixel(x, 150);
        grey += c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255);
    }
    if (device == std::floor(device)) {
        QCOMPARE(grey, 0);
        QCOMPARE(scaled.pixel(int(200 * device) - 1, 150), qRgb(0, 0, 0));
        QCOMPARE(scaled.pixel(int(200 * device), 150), qRgb(255, 255, 255));
    } else {
        QVERIFY(grey > 0 && grey < 6);
        QCOMPARE(scaled.pixel(0, 150), qRgb(0, 0, 0));
        QCOMPARE(scaled.pixel(scaled.width() - 1, 150), qRgb(255, 255, 255));
    }
}

void ZoomTest::toolsReachTheSamePixels_data() {
    QTest::addColumn<QString>("tool");
    for (const char* tool : {"roller", "chalk line", "pickup"}) QTest::newRow(tool) << QString(tool);
}

// The same drag at 1x, 2x and a fitted 1.75x: the same mask, the same
// picture, the same rubber band while the chalk line is dragged, the same
// colour under the pickup.
void ZoomTest::toolsReachTheSamePixels() {
    QFETCH(QString, tool);
    // Odd places beside edges: the door's right edge at x = 139, the pier's left at 146.
    const QList<QPoint> path = {{139, 105}, {131, 117}, {120, 125}, {145, 147}, {149, 151}};
    std::vector<int16_t> firstMask;
    Picture firstPicture, firstBand;
    for (const char* zoom : {"Zoom1MenuItem", "Zoom2MenuItem", "ZoomFitMenuItem"}) {
        FormFixture f;
        f.form().show();
        QVERIFY(QTest::qWaitForWindowActive(&f.form()));
        LoadRoom(f);
        Choose(f, zoom);
        if (QByteArray(zoom) == "ZoomFitMenuItem") {
            f.form().resize(f.form().size() + QSize(1000 - 671, 600 - 375));
            QTRY_COMPARE(f.form().Picture1->scale(), 1.75);
        }
        PictureView* view = f.form().Picture1;
        if (tool == "chalk line") f.form().Toolbar1_ButtonClick("ChalkLine");
        if (tool == "pickup") {
            f.form().Toolbar1_ButtonClick("PickupColour");
            for (const QPoint& p : path) {
                QTest::mouseMove(view, At(view, p.x(), p.y()));
                QCOMPARE(f.ws().PickupLabelColor, f.ws().Picture1.pixel(p.x(), p.y()));
            }
            continue;
        }
        // The tool's icon touches the picture where it did at 1x.
        QCOMPARE(view->cursor().hotSpot(), artwork::CursorHotSpot(f.ws().Cursor));
        QTest::mousePress(view, Qt::LeftButton, {}, At(view, path[0].x(), path[0].y()));
        for (const QPoint& p : path.mid(1)) QTest::mouseMove(view, At(view, p.x(), p.y()));
        const Picture band = f.ws().Picture1;
        QTest::mouseRelease(view, Qt::LeftButton, {}, At(view, path.back().x(), path.back().y()));
        if (firstMask.empty()) {
            firstMask = f.ws().PaintMask;
            firstPicture = f.ws().Picture1;
            firstBand = band;
            QVERIFY(CountStroke(f.ws(), 1) > 30);
            continue;
        }
        QVERIFY2(f.ws().PaintMask == firstMask, zoom);
        QVERIFY2(f.ws().Picture1 == firstPicture, zoom);
        QVERIFY2(band == firstBand, zoom);
    }
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
