// The fill tool in the window: chosen by its key, a click on a wall paints the
// wall as one stroke, shown at once, that one Undo takes back.
#include <QAction>
#include <QTest>
#include <cmath>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "shell/Artwork.h"
#include "support/FormFixture.h"
#include "support/ViewPoint.h"

using namespace painttest;

namespace {

// A sunlit wall ('Y') with a blue door; box 1 has a colour, no reference yet. Shown.
void LoadWall(FormFixture& f) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(300, std::string(400, 'Y')));
    DrawPhoto(ws, Art(60, std::string(40, 'B')), 100, 120);
    ShowDrawnPhoto(f);
}

// The work pixels of one photo colour within `area`, and how many of them carry `stroke`.
struct Count {
    int pixels = 0, painted = 0;
};
Count CountOn(const Workspace& ws, char swatch, int stroke, const QRect& area) {
    Count c;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ws.Picture2.pixel(x, y) == Swatch(swatch)) {
                ++c.pixels;
                c.painted += ws.Stroke(x, y) == stroke;
            }
    return c;
}

// The door inside its edges (Expand Edges takes the roller's paint one pixel onto an edge).
const QRect kAll(0, 0, 400, 300), kDoor(102, 122, 36, 56);
} // namespace

class FillWindowTest : public QObject {
    Q_OBJECT
private slots:
    // F9 reaches the Roller menu's item (no other command holds the key): the
    // button goes down and the picture shows the fill's own pointer.
    void f9ChoosesFill() {
        FormFixture f;
        LoadWall(f);
        QTest::keyClick(&f.form(), Qt::Key_F9);
        QVERIFY(f.ws().FillRoller && f.form().toolbarButton("FillRoller")->isChecked());
        const QCursor shown = f.form().pictureView().cursor();
        QCOMPARE(shown.hotSpot(), artwork::CursorHotSpot(PictureCursor::Fill));
        QCOMPARE(shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 artwork::CursorIcon(PictureCursor::Fill).convertToFormat(QImage::Format_ARGB32));
        // A high-density screen gets the pointer and the button drawn at twice the size.
        QCOMPARE(QImage(":/cursors/FillIcon@2x.png").size(), QSize(64, 64));
        QCOMPARE(QImage(":/toolbar/FillRollerT@2x.png").size(), QSize(32, 32));
    }

    // One click on the wall paints all of it, and only it, shown at once;
    // one Undo leaves the photo as it was, one Redo paints it again.
    void clickFillsTheWallAsOneStroke() {
        FormFixture f;
        LoadWall(f);
        Workspace& ws = f.ws();
        PictureView* view = &f.form().pictureView();
        f.form().toolbarButton("FillRoller")->trigger();
        QTest::mouseClick(view, Qt::LeftButton, {}, At(view, 40, 250));

        QCOMPARE(ws.StrokeNumber, 1);
        const Count wall = CountOn(ws, 'Y', 1, kAll);
        QCOMPARE(wall.painted, wall.pixels);
        QCOMPARE(CountOn(ws, 'B', 1, kDoor).painted, 0);
        QVERIFY(ws.Picture1.pixel(10, 10) != ws.Picture2.pixel(10, 10));
        QCOMPARE(view->image().pixel(10, 10), ToQImage(ws.Picture1).pixel(10, 10));
        QVERIFY(f.form().toolbarButton("Undo")->isEnabled());

        f.form().toolbarButton("Undo")->trigger();
        QCOMPARE(CountOn(ws, 'Y', 1, kAll).painted, 0);
        QVERIFY(ws.Picture1 == ws.Picture2);
        QCOMPARE(view->image(), ToQImage(ws.Picture2));
        f.form().toolbarButton("Redo")->trigger();
        QCOMPARE(CountOn(ws, 'Y', 1, kAll).painted, wall.pixels);
        QCOMPARE(view->image(), ToQImage(ws.Picture1));
    }
};

QTEST_MAIN(FillWindowTest)
#include "fill_window_test.moc"
