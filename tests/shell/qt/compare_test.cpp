// Looking at the photo beside the painted picture (held up with B or the
// middle button, or in the split view) without changing the work, and
// picture files dropped on the window.
#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"

using namespace painttest;

namespace {
// Shifts a picture point by PictureView::kBorder on both axes into the view's own coordinates, so
// At(110, 110) becomes (110 + kBorder, 110 + kBorder); every mouse event below goes through it.
QPoint At(int x, int y) { return QPoint(x, y) + QPoint(PictureView::kBorder, PictureView::kBorder); }

// A blue door painted rust on a sunlit wall, shown, with the mouse over the wall.
struct PaintedRoom {
    FormFixture f;
    // Members start in declaration order, so f is built before this reads its form; swapping the
    // two members would read an unbuilt fixture.
    PictureView* view = f.form().Picture1;
    PaintedRoom() {
        Workspace& ws = f.ws();
        // The wall is drawn first and the door second at offset 100,100, so the door sits over the
        // wall and a later click at 110,110 falls on the door.
        DrawPhoto(ws, Art(300, std::string(400, 'Y')));
        DrawPhoto(ws, Art(30, std::string(40, 'B')), 100, 100);
        ws.PictureLoaded = true;
        ws.Boxes[1].color = HSLcolor::JoinColor(200, 60, 30);
        f.form().UpdatePictureCursor();
        f.form().show();
        QVERIFY(QTest::qWaitForWindowActive(&f.form()));
        f.form().RefreshPicture();
        // This click on the door is the only painting here; it is what makes Picture1 differ from
        // Picture2, which holdingShowsThePhoto asserts before anything else.
        QTest::mousePress(view, Qt::LeftButton, {}, At(110, 110));
        QTest::mouseRelease(view, Qt::LeftButton, {}, At(110, 110));
        // Leaves the pointer over the wall, so a B press that follows counts as being over the
        // picture.
        QTest::mouseMove(view, At(300, 50));
    }
    // Paints across the door and back; true when anything of the work changed.
    bool paintingChanges() {
        // A full copy of the workspace, so all three checks below compare against the state before
        // this drag.
        const Workspace before = f.ws();
        QTest::mousePress(view, Qt::LeftButton, {}, At(130, 125));
        QTest::mouseMove(view, At(105, 102));
        QTest::mouseRelease(view, Qt::LeftButton, {}, At(105, 102));
        // The right click after the drag is counted too: any change to Picture1, the mask or the
        // stroke number makes this true.
        QTest::mouseClick(view, Qt::RightButton, {}, At(112, 112));
        return !(f.ws().Picture1 == before.Picture1) || f.ws().PaintMask != before.PaintMask ||
               f.ws().StrokeNumber != before.StrokeNumber;
    }
};

// The columns of `left` before `divider`, those of `right` from it on.
QImage Split(const Picture& left, const Picture& right, int divider) {
    // Starts from `right` whole, then overwrites columns 0 to divider-1 from `left`; with divider
    // 200, columns 0–199 come from `left` and 200 onward from `right`.
    QImage image = ToQImage(right);
    const QImage photo = ToQImage(left);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < divider; ++x) image.setPixel(x, y, photo.pixel(x, y));
    return image;
}
} // namespace

class CompareTest : public QObject {
    Q_OBJECT
private slots:
    void holdingShowsThePhoto_data();
    void holdingShowsThePhoto();
    void strokeBegunBeforeTheHoldCloses();
    void splitView();
    void drops_data();
    void drops();
};

void CompareTest::holdingShowsThePhoto_data() {
    QTest::addColumn<bool>("key");
    QTest::newRow("B key") << true;
    QTest::newRow("middle button") << false;
}

void CompareTest::holdingShowsThePhoto() {
    QFETCH(bool, key);
    PaintedRoom room;
    Workspace& ws = room.f.ws();
    QVERIFY(!(ws.Picture1 == ws.Picture2));
    const Workspace work = ws;
    // A grab of what the widget draws, not just its image, so the check after release also covers
    // anything drawn over the picture.
    const QImage painted = room.view->grab().toImage();
    QCOMPARE(room.view->image(), ToQImage(ws.Picture1));

    if (key) QTest::keyPress(&room.f.form(), Qt::Key_B);
    else QTest::mousePress(room.view, Qt::MiddleButton, {}, At(300, 50));
    // While the hold lasts the view shows Picture2, the photo, in place of Picture1.
    QCOMPARE(room.view->image(), ToQImage(ws.Picture2));
    // Painting during the hold must change nothing, and the view must still show the photo
    // afterwards.
    QVERIFY(!room.paintingChanges());
    QCOMPARE(room.view->image(), ToQImage(ws.Picture2));
    if (key) QTest::keyRelease(&room.f.form(), Qt::Key_B);
    else QTest::mouseRelease(room.view, Qt::MiddleButton, {}, At(300, 50));

    // After release the widget must draw exactly what it drew before the hold.
    QCOMPARE(room.view->grab().toImage(), painted);
    QVERIFY(ws.Picture1 == work.Picture1 && ws.Picture2 == work.Picture2 && ws.PaintMask == work.PaintMask);
    QCOMPARE(ws.StrokeNumber, work.StrokeNumber);
    QVERIFY(room.paintingChanges());  // painting is back

    // B typed into a box name is a letter, and off the picture B does nothing.
    room.f.form().PictureColor_MouseUp(2, kRightButton);
    // With the name box open, B goes into the text rather than starting a hold.
    QTest::keyClick(room.f.form().ColorNameBox, Qt::Key_B);
    QVERIFY(room.f.form().ColorNameBox->text().endsWith('b'));
    room.f.form().commitRename();
    // The pointer is moved onto the client area away from the picture, so the B press that follows
    // must leave Picture1 on show.
    QTest::mouseMove(room.f.form().client, QPoint(660, 360));
    QTest::keyPress(&room.f.form(), Qt::Key_B);
    QCOMPARE(room.view->image(), ToQImage(ws.Picture1));
    QTest::keyRelease(&room.f.form(), Qt::Key_B);
}

void CompareTest::strokeBegunBeforeTheHoldCloses() {
    PaintedRoom room;
    Workspace& ws = room.f.ws();
    // Cleared here so the final check shows that the stroke, though begun before the hold and
    // ended after it, was still recorded.
    ws.UndoEnabled = false;
    QTest::mousePress(room.view, Qt::LeftButton, {}, At(130, 125));
    const std::vector<int16_t> pressed = ws.PaintMask;
    QTest::keyPress(&room.f.form(), Qt::Key_B);
    QTest::mouseMove(room.view, At(105, 102));
    // Moving while B is held must add nothing to the stroke begun by the press.
    QVERIFY(ws.PaintMask == pressed);
    QTest::keyRelease(&room.f.form(), Qt::Key_B);
    QTest::mouseRelease(room.view, Qt::LeftButton, {}, At(105, 102));
    QVERIFY(ws.UndoEnabled);
}

void CompareTest::splitView() {
    PaintedRoom room;
    TintrollaForm& form = room.f.form();
    Workspace& ws = room.f.ws();
    const Workspace work = ws;
    const QImage painted = room.view->grab().toImage();
    QAction* compare = form.menuItems.value("CompareMenuItem");
    // The menu is opened first so the item's enabled and checked state is refreshed before the
    // trigger, as in the window.
    emit form.menus.value("ViewMenu")->aboutToShow();
    compare->trigger();
    // The split view starts with the divider at 200: the photo on the left, the painted picture on
    // the right.
    QCOMPARE(room.view->image(), Split(ws.Picture2, ws.Picture1, 200));
    QCOMPARE(room.view->cursor().shape(), Qt::SplitHCursor);

    // A press anywhere takes the divider there; painting is off.
    QTest::mousePress(room.view, Qt::LeftButton, {}, At(301, 150));
    // A press takes the divider to the pressed column, 301, and dragging carries it to 120.
    QCOMPARE(room.view->divider(), 301);
    QTest::mouseMove(room.view, At(120, 110));
    QTest::mouseRelease(room.view, Qt::LeftButton, {}, At(120, 110));
    QCOMPARE(room.view->divider(), 120);
    QCOMPARE(room.view->image(), Split(ws.Picture2, ws.Picture1, 120));
    QVERIFY(!room.paintingChanges());
    QVERIFY(ws.Picture1 == work.Picture1 && ws.PaintMask == work.PaintMask);

    // Off again, the painted picture comes back pixel for pixel, with the tool's pointer.
    compare->trigger();
    QCOMPARE(room.view->image(), ToQImage(ws.Picture1));
    QCOMPARE(room.view->grab().toImage(), painted);
    // The tool's own pointer is a bitmap cursor, replacing the split arrow.
    QCOMPARE(room.view->cursor().shape(), Qt::BitmapCursor);

    // On the title screen there is nothing to compare, and the item only
    // switches the split view off.
    compare->trigger();
    // Turns the split view on again, then goes to the title screen while it is on.
    form.AboutMenuItem_Click();
    form.DrawTitleScreen();
    QCOMPARE(room.view->image(), ToQImage(ws.Picture1));
    emit form.menus.value("ViewMenu")->aboutToShow();
    // While split view is still on, the item stays enabled and ticked so it can be switched off.
    QVERIFY(compare->isEnabled() && compare->isChecked());
    compare->trigger();
    emit form.menus.value("ViewMenu")->aboutToShow();
    // Once off, there is nothing to compare on the title screen, so the item is disabled and
    // unticked.
    QVERIFY(!compare->isEnabled() && !compare->isChecked());
}

void CompareTest::drops_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("said");  // the title of what is asked or shown
    QTest::newRow("a JPEG") << QStringList{"porch.jpg"} << true << "Warning - Not Saved";
    QTest::newRow("a bitmap in capitals") << QStringList{"HALL.BMP"} << true << "Warning - Not Saved";
    QTest::newRow("a JPEG that is text") << QStringList{"notes.jpg"} << true << "Error - Unable to load picture";
    QTest::newRow("a text file") << QStringList{"notes.txt"} << false << "";
    QTest::newRow("a folder") << QStringList{"garden"} << false << "";
    // A folder whose name ends in .jpg must be refused like any folder, so the check cannot rest
    // on the extension alone.
    QTest::newRow("a folder named as a picture") << QStringList{"attic.jpg"} << false << "";
    QTest::newRow("two pictures") << QStringList{"porch.jpg", "HALL.BMP"} << false << "";
}

void CompareTest::drops() {
    QFETCH(QStringList, names);
    QFETCH(bool, taken);
    QFETCH(QString, said);
    FormFixture f;
    QTemporaryDir dropped;
    QDir(dropped.path()).mkpath("garden");
    QDir(dropped.path()).mkpath("attic.jpg");
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(qRgb(30, 60, 190));
    QVERIFY(photo.save(dropped.filePath("porch.jpg"), "JPG") && photo.save(dropped.filePath("HALL.BMP"), "BMP"));
    for (const char* text : {"notes.txt", "notes.jpg"}) {
        QFile file(dropped.filePath(text));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a shopping list\n") > 0);
    }
    // Unsaved work plus a queued No: a taken drop first asks "Warning - Not Saved", and the No
    // drops the work.
    f.ws().PictureModified = true;
    f.platform().answers.push_back(platform::Answer::No);

    QMimeData data;
    QList<QUrl> urls;
    for (const QString& name : names) urls << QUrl::fromLocalFile(dropped.filePath(name));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.form(), &enter);
    // Acceptance is decided at drag enter, before any drop.
    QCOMPARE(enter.isAccepted(), taken);  // refused: the desktop shows the no-drop pointer
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.form(), &drop);
    QCoreApplication::processEvents();

    // Taken: opened as a click in the file list would, folder shown and file selected.
    const QString path = dropped.filePath(names.first());
    const bool opens = said == "Warning - Not Saved";
    // A drop that opens gives the one warning; the JPEG holding text gives the warning and then
    // the load error, so two messages.
    if (taken) QTRY_COMPARE(f.platform().messages.size(), opens ? 1 : 2);
    QCOMPARE(f.platform().messages.isEmpty() ? QString() : f.platform().messages.last().title, opens ? "Warning - Not Saved" : said);
    // Only a picture that opens becomes the requested path; a refused drop or a failed load leaves
    // it empty.
    QCOMPARE(f.form().RequestedPicturePath, opens ? path : QString());
    // A taken drop shows the dropped file's folder in the file list; a refused one leaves the list
    // on PICS.
    QCOMPARE(f.form().File1->path(), taken ? dropped.path() : f.picsFolder());
    QCOMPARE(f.form().File1->selectedName(), taken ? names.first() : QString());
}

QTEST_MAIN(CompareTest)
#include "compare_test.moc"
