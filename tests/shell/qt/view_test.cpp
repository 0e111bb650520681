// The View menu and the work picture: the layout at each zoom, the mouse
// reaching the same work pixels whatever the zoom; the photo held up or split
// without changing the work; picture files dropped on it.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <cmath>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "shell/Artwork.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"

using namespace painttest;

namespace {
const QSize kWork(Workspace::kWidth, Workspace::kHeight);

void Choose(FormFixture& f, const char* item) { f.form().menuItems.value(QString::fromLatin1(item))->trigger(); }
void OpenView(FormFixture& f) { emit f.form().menus.value("ViewMenu")->aboutToShow(); }

// The screen pixel in the middle of the block that shows work pixel (x, y).
QPoint At(const PictureView* view, int x, int y) {
    const QSize shown = PictureView::displaySize(view->scale(), kWork);
    return QPoint(PictureView::kBorder + int(std::floor((x + 0.5) * shown.width() / kWork.width())),
                  PictureView::kBorder + int(std::floor((y + 0.5) * shown.height() / kWork.height())));
}

// A sunlit wall with a blue door and a brick pier, shown; box 1 has a colour, no reference yet.
void LoadRoom(FormFixture& f) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(300, std::string(400, 'Y')));
    DrawPhoto(ws, Art(30, std::string(40, 'B')), 100, 100);
    DrawPhoto(ws, Art(20, std::string(12, 'R')), 146, 140);
    ws.PictureLoaded = true;
    ws.Boxes[1].color = HSLcolor::JoinColor(200, 60, 30);
    f.form().UpdatePictureCursor();
    f.form().ToolStateChanged();
    f.form().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    f.form().RefreshPicture();
}

// The room with its door painted rust, the mouse over the wall.
struct PaintedRoom {
    FormFixture f;
    PictureView* view = f.form().Picture1;
    PaintedRoom() {
        LoadRoom(f);
        QTest::mouseClick(view, Qt::LeftButton, {}, At(view, 110, 110));
        QTest::mouseMove(view, At(view, 300, 50));
    }
    // Paints across the door and back; true when anything of the work changed.
    bool paintingChanges() {
        const Workspace before = f.ws();
        QTest::mousePress(view, Qt::LeftButton, {}, At(view, 130, 125));
        QTest::mouseMove(view, At(view, 105, 102));
        QTest::mouseRelease(view, Qt::LeftButton, {}, At(view, 105, 102));
        QTest::mouseClick(view, Qt::RightButton, {}, At(view, 112, 112));
        return !(f.ws().Picture1 == before.Picture1) || f.ws().PaintMask != before.PaintMask ||
               f.ws().StrokeNumber != before.StrokeNumber;
    }
};

// The columns of `left` before `divider`, those of `right` from it on.
QImage Split(const Picture& left, const Picture& right, int divider) {
    QImage image = ToQImage(right);
    const QImage photo = ToQImage(left);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < divider; ++x) image.setPixel(x, y, photo.pixel(x, y));
    return image;
}
} // namespace

class ViewTest : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsTheZoom() {
        FormFixture f;
        f.form().show();
        QCOMPARE(f.form().windowTitle(), QStringLiteral(" Tint-Rolla  v1.03"));
        QVERIFY(f.form().client->size() == QSize(671, 375) && !f.form().Picture2->isVisible());
        const QSize window = f.form().size();
        const QRect frame = f.form().ColorSchemeFrame->geometry();
        // The picture grows by 400 x 300 a step, what lies right of it moves
        // along; the View menu ticks the zoom in use.
        for (const char* item : {"Zoom2MenuItem", "Zoom3MenuItem", "Zoom1MenuItem"}) {
            Choose(f, item);
            const int z = item[4] - '0';
            QVERIFY(f.form().size() == window + QSize(400 * (z - 1), 300 * (z - 1)) && f.form().minimumSize() == f.form().maximumSize());
            QCOMPARE(f.form().Picture1->geometry(), QRect(144, 40, 400 * z + 4, 300 * z + 4));
            QCOMPARE(f.form().ColorSchemeFrame->geometry(), frame.translated(400 * (z - 1), 0));
            OpenView(f);
            for (const char* other : {"Zoom1MenuItem", "Zoom2MenuItem", "Zoom3MenuItem", "ZoomFitMenuItem"})
                QVERIFY2(f.form().menuItems.value(other)->isChecked() == (QByteArray(other) == item), other);
        }

        // Fitted, the window may grow. Room for the picture: 1000 - 267 by 600 - 71
        // pixels, so the height decides: (529 - 4) / 300 = 1.75, drawn 700 x 525,
        // in the middle across. A filtered picture of one colour stays that colour.
        f.ws().PictureLoaded = true;
        f.ws().Picture1.fill(HSLcolor::JoinColor(30, 60, 190));
        f.form().RefreshPicture();
        Choose(f, "ZoomFitMenuItem");
        QVERIFY(f.form().minimumSize() == window && f.form().maximumSize().width() > 4000);
        f.form().resize(window + QSize(1000 - 671, 600 - 375));
        QTRY_COMPARE(f.form().client->size(), QSize(1000, 600));
        QCOMPARE(f.form().Picture1->scale(), 1.75);
        QCOMPARE(f.form().Picture1->geometry(), QRect(144 + (733 - 704) / 2, 40, 704, 529));
        const QImage shown = f.form().Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double d = shown.devicePixelRatio();
        int other = 0;
        for (int y = std::ceil(2 * d); y < std::floor(527 * d); ++y)
            for (int x = std::ceil(2 * d); x < std::floor(702 * d); ++x) other += shown.pixel(x, y) != qRgb(30, 60, 190);
        QCOMPARE(other, 0);
    }

    // At 3x a work pixel is a block of 3 * d device pixels (d a point's device
    // pixels); two pixels changed are drawn again, and nothing else is lost.
    void wholeZoomsDrawSquareBlocks() {
        FormFixture f;
        f.ws().PictureLoaded = true;
        for (int y = 0; y < 300; ++y)   // every pixel its own colour, red and blue running different ways
            for (int x = 0; x < 400; ++x) f.ws().Picture1.setPixel(x, y, HSLcolor::JoinColor(x % 251, (x + 3 * y) % 256, y % 241));
        f.form().RefreshPicture();
        PictureView* view = f.form().Picture1;
        Choose(f, "Zoom3MenuItem");
        f.ws().Picture1.setPixel(50, 60, 0x123456);
        f.ws().Picture1.setPixel(52, 61, 0x654321);
        QVERIFY(!view->refresh().isEmpty() && view->refresh().isEmpty());
        const double d = view->devicePixelRatioF();
        if (3 * d != std::floor(3 * d)) QSKIP("a block of a fractional size is filtered");
        const int b = static_cast<int>(3 * d), border = static_cast<int>(PictureView::kBorder * d);
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(400 * b + 2 * border, 300 * b + 2 * border));
        int wrong = 0;
        for (int y = 0; y < 300 * b; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y + border)) + border;
            for (int x = 0; x < 400 * b; ++x) wrong += HSLcolor::JoinColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) != f.ws().Picture1.pixel(x / b, y / b);
        }
        QCOMPARE(wrong, 0);
    }

    // Whatever the scale, every screen pixel reaches (after the engine's rounding
    // to the nearest pixel) the work pixel in whose block its centre lies; the
    // border lies outside the picture, where the tools do nothing.
    void everyScreenPixelHitsItsBlock() {
        Picture picture(400, 300);
        PictureView view;
        view.setPicture(&picture);
        for (const double scale : {2.0, 1.75}) {
            view.setScale(scale);
            const QSize shown = PictureView::displaySize(scale, kWork);
            const double sx = double(shown.width()) / 400, sy = double(shown.height()) / 300;
            int wrong = 0;
            for (int p = 0; p < shown.width(); ++p) {
                const int q = p % shown.height();
                const QPointF at = view.toPicture(QPointF(p + PictureView::kBorder, q + PictureView::kBorder));
                wrong += std::nearbyint(float(at.x())) != std::floor((p + 0.5) / sx) || std::nearbyint(float(at.y())) != std::floor((q + 0.5) / sy);
            }
            QVERIFY2(wrong == 0 && std::nearbyint(view.toPicture(QPointF(0, 0)).x()) < 0, qPrintable(QString::number(scale)));
        }
    }

    void toolsReachTheSamePixels_data() {
        QTest::addColumn<QString>("tool");
        for (const char* tool : {"roller", "chalk line", "pickup"}) QTest::newRow(tool) << QString(tool);
    }

    // The same drag at 1x, 2x, 3x and a fitted 1.75x: the same mask, the same
    // picture, the same rubber band while the chalk line is dragged, the same
    // colour under the pickup.
    void toolsReachTheSamePixels() {
        QFETCH(QString, tool);
        // Odd places beside edges: the door's right edge at x = 139, the pier's left at 146.
        const QList<QPoint> path = {{139, 105}, {131, 117}, {120, 125}, {145, 147}, {149, 151}};
        std::vector<int16_t> firstMask;
        Picture firstPicture, firstBand;
        for (const char* zoom : {"Zoom1MenuItem", "Zoom2MenuItem", "Zoom3MenuItem", "ZoomFitMenuItem"}) {
            FormFixture f;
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
            QVERIFY2(f.ws().PaintMask == firstMask && f.ws().Picture1 == firstPicture && band == firstBand, zoom);
        }
    }

    void holdingShowsThePhoto_data() {
        QTest::addColumn<bool>("key");
        QTest::newRow("B key") << true;
        QTest::newRow("middle button") << false;
    }

    void holdingShowsThePhoto() {
        QFETCH(bool, key);
        PaintedRoom room;
        TintrollaForm& form = room.f.form();
        Workspace& ws = room.f.ws();
        QVERIFY(!(ws.Picture1 == ws.Picture2));
        const Workspace work = ws;
        const QImage painted = room.view->grab().toImage();
        auto hold = [&](bool on) {
            if (key) on ? QTest::keyPress(&form, Qt::Key_B) : QTest::keyRelease(&form, Qt::Key_B);
            else on ? QTest::mousePress(room.view, Qt::MiddleButton, {}, At(room.view, 300, 50))
                    : QTest::mouseRelease(room.view, Qt::MiddleButton, {}, At(room.view, 300, 50));
        };
        hold(true);
        QCOMPARE(room.view->image(), ToQImage(ws.Picture2));
        QVERIFY(!room.paintingChanges());
        hold(false);
        QCOMPARE(room.view->grab().toImage(), painted);
        QVERIFY(ws.Picture1 == work.Picture1 && ws.Picture2 == work.Picture2 && ws.PaintMask == work.PaintMask);
        QCOMPARE(ws.StrokeNumber, work.StrokeNumber);

        // A stroke begun before the hold goes no further while it lasts, and
        // closes as a stroke when released.
        ws.UndoEnabled = false;
        QTest::mousePress(room.view, Qt::LeftButton, {}, At(room.view, 130, 125));
        const std::vector<int16_t> pressed = ws.PaintMask;
        hold(true);
        QTest::mouseMove(room.view, At(room.view, 105, 102));
        QVERIFY(ws.PaintMask == pressed);
        hold(false);
        QTest::mouseRelease(room.view, Qt::LeftButton, {}, At(room.view, 105, 102));
        QVERIFY(ws.UndoEnabled && room.paintingChanges());
        if (!key) return;

        // B typed into a box name is a letter, and off the picture B does nothing.
        form.PictureColor_MouseUp(2, kRightButton);
        QTest::keyClick(form.ColorNameBox, Qt::Key_B);
        QVERIFY(form.ColorNameBox->text().endsWith('b'));
        form.commitRename();
        QTest::mouseMove(form.client, QPoint(660, 360));
        QTest::keyPress(&form, Qt::Key_B);
        QCOMPARE(room.view->image(), ToQImage(ws.Picture1));
        QTest::keyRelease(&form, Qt::Key_B);
    }

    void splitView() {
        PaintedRoom room;
        TintrollaForm& form = room.f.form();
        Workspace& ws = room.f.ws();
        const Workspace work = ws;
        const QImage painted = room.view->grab().toImage();
        QAction* compare = form.menuItems.value("CompareMenuItem");
        OpenView(room.f);
        compare->trigger();
        QCOMPARE(room.view->image(), Split(ws.Picture2, ws.Picture1, 200));
        QCOMPARE(room.view->cursor().shape(), Qt::SplitHCursor);

        // A press anywhere takes the divider there; painting is off.
        QTest::mousePress(room.view, Qt::LeftButton, {}, At(room.view, 301, 150));
        QCOMPARE(room.view->divider(), 301);
        QTest::mouseMove(room.view, At(room.view, 120, 110));
        QTest::mouseRelease(room.view, Qt::LeftButton, {}, At(room.view, 120, 110));
        QCOMPARE(room.view->image(), Split(ws.Picture2, ws.Picture1, 120));
        QVERIFY(!room.paintingChanges());
        QVERIFY(ws.Picture1 == work.Picture1 && ws.PaintMask == work.PaintMask);

        // Off again, the painted picture comes back pixel for pixel, with the tool's pointer.
        compare->trigger();
        QCOMPARE(room.view->grab().toImage(), painted);
        QCOMPARE(room.view->cursor().shape(), Qt::BitmapCursor);

        // On the title screen there is nothing to compare, and the item only
        // switches the split view off.
        compare->trigger();
        form.AboutMenuItem_Click();
        form.DrawTitleScreen();
        QCOMPARE(room.view->image(), ToQImage(ws.Picture1));
        OpenView(room.f);
        QVERIFY(compare->isEnabled() && compare->isChecked());
        compare->trigger();
        OpenView(room.f);
        QVERIFY(!compare->isEnabled() && !compare->isChecked());
    }

    void drops_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("said");  // the title of what is asked or shown
        QTest::newRow("a JPEG") << QStringList{"porch.jpg"} << true << "Warning - Not Saved";
        QTest::newRow("a bitmap in capitals") << QStringList{"HALL.BMP"} << true << "Warning - Not Saved";
        QTest::newRow("a JPEG that is text") << QStringList{"notes.jpg"} << true << "Error - Unable to load picture";
        QTest::newRow("a text file") << QStringList{"notes.txt"} << false << "";
        QTest::newRow("a folder named as a picture") << QStringList{"attic.jpg"} << false << "";
        QTest::newRow("two pictures") << QStringList{"porch.jpg", "HALL.BMP"} << false << "";
    }

    void drops() {
        QFETCH(QStringList, names);
        QFETCH(bool, taken);
        QFETCH(QString, said);
        FormFixture f;
        QTemporaryDir dropped;
        QDir(dropped.path()).mkpath("attic.jpg");
        QVERIFY(PutPicture(dropped.filePath("porch.jpg"), qRgb(30, 60, 190), "JPG") && PutPicture(dropped.filePath("HALL.BMP"), qRgb(30, 60, 190)));
        for (const char* text : {"notes.txt", "notes.jpg"}) QVERIFY(PutFile(dropped.filePath(text), "a shopping list\n"));
        f.ws().PictureModified = true;
        f.platform().answers.push_back(platform::Answer::No);

        QMimeData data;
        QList<QUrl> urls;
        for (const QString& name : names) urls << QUrl::fromLocalFile(dropped.filePath(name));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.form(), &enter);
        QCOMPARE(enter.isAccepted(), taken);  // refused: the desktop shows the no-drop pointer
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.form(), &drop);
        QCoreApplication::processEvents();

        // Taken: opened as a click in the file list would, folder shown and file selected.
        const bool opens = said == "Warning - Not Saved";
        if (taken) QTRY_COMPARE(f.platform().messages.size(), opens ? 1 : 2);
        QCOMPARE(f.platform().messages.isEmpty() ? QString() : f.platform().messages.last().title, opens ? "Warning - Not Saved" : said);
        QCOMPARE(f.form().RequestedPicturePath, opens ? dropped.filePath(names.first()) : QString());
        QCOMPARE(f.form().File1->path(), taken ? dropped.path() : f.picsFolder());
        QCOMPARE(f.form().File1->selectedName(), taken ? names.first() : QString());
    }
};

QTEST_MAIN(ViewTest)
#include "view_test.moc"
