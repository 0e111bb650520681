// The work picture: the mouse reaching the same work pixels whatever the
// zoom; the photo held up without changing the work; picture files dropped on it.
#include <QAction>
#include <QLineEdit>
#include <QMimeData>
#include <QApplication>
#include <QTest>
#include <cmath>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"
#include "support/ViewPoint.h"
#include "support/OffscreenScreens.h"

using namespace painttest;

namespace {

// A sunlit wall with a blue door and a brick pier, shown; box 1 has a colour, no reference yet.
void LoadRoom(FormFixture& f) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(300, std::string(400, 'Y')));
    DrawPhoto(ws, Art(30, std::string(40, 'B')), 100, 100);
    DrawPhoto(ws, Art(20, std::string(12, 'R')), 146, 140);
    ShowDrawnPhoto(f);
}

// The room's photo at twice the work picture's size, as the master, with a
// dark line one master pixel high across the wall at master row 201 (work row
// 100.5): the work picture cannot show it, only a half-dark row of blocks.
constexpr int kLineRow = 201;
void SetMaster(Workspace& ws) {
    Picture master(2 * Workspace::kWidth, 2 * Workspace::kHeight);
    for (int y = 0; y < master.height(); ++y)
        for (int x = 0; x < master.width(); ++x)
            master.setPixel(x, y, y == kLineRow ? HSLcolor::JoinColor(20, 20, 30) : ws.Picture2.pixel(x / 2, y / 2));
    ws.Master = std::move(master);
}

QRgb ViewPixel(const QImage& grabbed, int x, int y) { return grabbed.pixel(PictureView::kBorder + x, PictureView::kBorder + y); }
bool Dark(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60; }

// The room with its door painted rust, the mouse over the wall.
struct PaintedRoom {
    FormFixture f;
    PictureView* view = &f.form().pictureView();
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
} // namespace

class ViewTest : public QObject {
    Q_OBJECT
private slots:
    // The same drag at 1x, 3x and a fitted 1.75x paints the same mask and the
    // same picture. Odd places beside edges: the door's right edge at x = 139,
    // the pier's left at 146.
    void rollerReachesTheSamePixelsAtEveryZoom() {
        const QList<QPoint> path = {{139, 105}, {131, 117}, {120, 125}, {145, 147}, {149, 151}};
        const std::pair<const char*, double> zooms[] = {{"Zoom1MenuItem", 1.0}, {"Zoom3MenuItem", 3.0}, {"ZoomFitMenuItem", 1.75}};
        std::vector<int16_t> firstMask;
        Picture firstPicture;
        for (const auto& [zoom, scale] : zooms) {
            FormFixture f;
            LoadRoom(f);
            f.form().menuItem(zoom)->trigger();
            if (scale == 1.75) f.form().resize(f.form().size() + QSize(1000 - 671, 600 - 375));
            PictureView* view = &f.form().pictureView();
            QTRY_COMPARE(view->scale(), scale);
            QTest::mousePress(view, Qt::LeftButton, {}, At(view, path[0].x(), path[0].y()));
            for (const QPoint& p : path.mid(1)) QTest::mouseMove(view, At(view, p.x(), p.y()));
            QTest::mouseRelease(view, Qt::LeftButton, {}, At(view, path.back().x(), path.back().y()));
            if (firstMask.empty()) {
                firstMask = f.ws().PaintMask;
                firstPicture = f.ws().Picture1;
                QVERIFY(CountStroke(f.ws(), 1) > 30);
            }
            QVERIFY2(f.ws().PaintMask == firstMask && f.ws().Picture1 == firstPicture, zoom);
        }
    }

    // Held B shows the photo with painting off, and the painted work comes back
    // as it was; B typed into a box name is a letter.
    void compareSplitsPhotoFromPaint() {
        PaintedRoom room;
        room.f.form().CompareMenuItem_Click();
        QVERIFY(room.view->comparing() && room.view->photoShown());
        room.view->setDivider(200);
        const QImage shown = room.view->image();
        QCOMPARE(shown.pixel(110, 110), ToQImage(room.f.ws().Picture2).pixel(110, 110));   // the photo's side
        QCOMPARE(shown.pixel(300, 50), ToQImage(room.f.ws().Picture1).pixel(300, 50));     // the painted side
        QVERIFY(!room.paintingChanges());
        room.f.form().CompareMenuItem_Click();
        QVERIFY(!room.view->comparing() && room.paintingChanges());
    }

    void holdingBShowsThePhoto() {
        PaintedRoom room;
        TintrollaForm& form = room.f.form();
        Workspace& ws = room.f.ws();
        const Workspace work = ws;
        const QImage painted = room.view->grab().toImage();
        QTest::keyPress(&form, Qt::Key_B);
        QCOMPARE(room.view->image(), ToQImage(ws.Picture2));
        QVERIFY(!room.paintingChanges());
        QTest::keyRelease(&form, Qt::Key_B);
        QCOMPARE(room.view->grab().toImage(), painted);
        QVERIFY(ws.Picture1 == work.Picture1 && ws.PaintMask == work.PaintMask && ws.StrokeNumber == work.StrokeNumber);
        form.colorBoxes().PictureColor_MouseUp(2, kRightButton);
        QTest::keyClick(&form.colorBoxes().nameEditor(), Qt::Key_B);
        QVERIFY(form.colorBoxes().nameEditor().text().endsWith('b'));
    }

    // Zoomed, the view is drawn from the master: its one-pixel line shows,
    // sharp, where the work picture's blocks show two half-dark rows.
    void zoomedViewShowsTheMastersDetail() {
        FormFixture f;
        LoadRoom(f);
        SetMaster(f.ws());
        PictureView* view = &f.form().pictureView();
        view->masterChanged();
        f.form().menuItem("Zoom2MenuItem")->trigger();
        QTRY_COMPARE(view->scale(), 2.0);
        QVERIFY(view->drawsMaster());
        const QImage shown = view->grab().toImage();
        QVERIFY(Dark(ViewPixel(shown, 600, kLineRow)));      // the line, on the wall
        QVERIFY(!Dark(ViewPixel(shown, 600, kLineRow - 1))); // the wall above it
        QVERIFY(!Dark(ViewPixel(shown, 600, kLineRow + 1)));
        QCOMPARE(ViewPixel(shown, 600, 40), ToQImage(f.ws().Picture2).pixel(300, 20));  // plain wall: the photo's colour
    }

    // At 1x on a 1x screen the view is the work picture, pixel for pixel, master or not.
    void oneToOneShowsTheWorkPicture() {
        PaintedRoom room;
        SetMaster(room.f.ws());
        room.view->masterChanged();
        QVERIFY(!room.view->drawsMaster());
        const QImage shown = room.view->grab().toImage();
        const QImage work = ToQImage(room.f.ws().Picture1);
        QCOMPARE(shown.copy(QRect(QPoint(PictureView::kBorder, PictureView::kBorder), work.size())), work);
    }

    // Painting at 2x shows the paint at once; held B shows the master photo
    // (its line and the unpainted door), and letting go brings the paint back.
    void zoomedPaintFollowsStrokesAndBShowsTheMasterPhoto() {
        FormFixture f;
        LoadRoom(f);
        SetMaster(f.ws());
        PictureView* view = &f.form().pictureView();
        f.form().menuItem("Zoom2MenuItem")->trigger();
        QTRY_COMPARE(view->scale(), 2.0);
        view->masterChanged();
        const QRgb door = ViewPixel(view->grab().toImage(), 240, 230);
        QCOMPARE(door, ToQImage(f.ws().Picture2).pixel(120, 115));
        QTest::mouseClick(view, Qt::LeftButton, {}, At(view, 110, 110));
        QTest::mouseMove(view, At(view, 300, 50));
        const QImage painted = view->grab().toImage();
        QVERIFY(f.ws().Picture1.pixel(120, 115) != f.ws().Picture2.pixel(120, 115));
        QCOMPARE(ViewPixel(painted, 240, 230), ToQImage(f.ws().Picture1).pixel(120, 115));  // flat door: the same colour
        QTest::keyPress(&f.form(), Qt::Key_B);
        const QImage held = view->grab().toImage();
        QCOMPARE(ViewPixel(held, 240, 230), door);
        QVERIFY(Dark(ViewPixel(held, 600, kLineRow)));
        QTest::keyRelease(&f.form(), Qt::Key_B);
        QCOMPARE(view->grab().toImage(), painted);
        // Undone, the door is the photo again.
        f.form().menuItem("UndoMenuItem")->trigger();
        QTRY_COMPARE(ViewPixel(view->grab().toImage(), 240, 230), door);
    }

    // View > Show Photo keeps the photo up with painting off; B held (or the
    // middle button) shows the painted work meanwhile, as it shows the photo
    // when Show Photo is off.
    void showPhotoKeepsThePhotoUpAndBTurnsItRound() {
        PaintedRoom room;
        TintrollaForm& form = room.f.form();
        QAction* item = form.menuItem("ShowPhotoMenuItem");
        const QImage photo = ToQImage(room.f.ws().Picture2), painted = ToQImage(room.f.ws().Picture1);
        form.updateMenus();
        QVERIFY(item->isCheckable() && item->isEnabled() && !item->isChecked());
        item->trigger();
        form.updateMenus();
        QVERIFY(item->isChecked());
        QCOMPARE(room.view->image(), photo);
        QVERIFY(!room.paintingChanges());
        QTest::keyPress(&form, Qt::Key_B);
        QCOMPARE(room.view->image(), painted);
        QTest::keyRelease(&form, Qt::Key_B);
        QCOMPARE(room.view->image(), photo);
        QTest::mousePress(room.view, Qt::MiddleButton, {}, At(room.view, 300, 50));
        QCOMPARE(room.view->image(), painted);
        QTest::mouseRelease(room.view, Qt::MiddleButton, {}, At(room.view, 300, 50));
        QCOMPARE(room.view->image(), photo);
        item->trigger();
        form.updateMenus();
        QVERIFY(!item->isChecked());
        QCOMPARE(room.view->image(), painted);
        QVERIFY(room.paintingChanges());
    }

    void drops_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("said");  // the title of what is asked or shown
        QTest::newRow("a bitmap in capitals") << QStringList{"HALL.BMP"} << true << "Warning - Not Saved";
        QTest::newRow("a JPEG that is text") << QStringList{"notes.jpg"} << true << "Error - Unable to load picture";
        QTest::newRow("a text file") << QStringList{"notes.txt"} << false << "";
        QTest::newRow("two pictures") << QStringList{"HALL.BMP", "notes.jpg"} << false << "";
    }

    void drops() {
        QFETCH(QStringList, names);
        QFETCH(bool, taken);
        QFETCH(QString, said);
        FormFixture f;
        QTemporaryDir dropped;
        QVERIFY(PutPicture(dropped.filePath("HALL.BMP"), qRgb(30, 60, 190)));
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
        QCOMPARE(f.form().loader().requestedPath(), opens ? dropped.filePath(names.first()) : QString());
        QCOMPARE(f.form().browser().files().path(), taken ? dropped.path() : f.picsFolder());
        QCOMPARE(f.form().browser().files().selectedName(), taken ? names.first() : QString());
    }
};

// A screen that holds the window at every zoom.
OFFSCREEN_SCREENS_MAIN(ViewTest, {QRect(0, 0, 1920, 1080)})
#include "view_test.moc"
