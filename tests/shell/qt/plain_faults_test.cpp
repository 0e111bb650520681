// Faults a user sees at once, each caught through what the user does (menus,
// check boxes, the mouse on the picture) and what they get (files on the
// disk, the pixels of the view): the saved picture without its paint,
// painting that closes without a question, a delete that leaves files behind,
// and options whose tick changes nothing.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QtTest>
#include <cmath>

#include "paint/qt/PictureView.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"
#include "support/ViewPoint.h"

namespace {
const QRgb kWall = qRgb(230, 200, 60);
const QRgb kDoor = qRgb(40, 60, 190);

// A 400 x 300 photo: a yellow wall with a blue door from (100, 100) to (179, 219).
QImage House() {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(kWall);
    for (int y = 100; y < 220; ++y)
        for (int x = 100; x < 180; ++x) image.setPixel(x, y, kDoor);
    return image;
}

// Chooses a menu item as the user does: the menu opens (and sets what is
// enabled), then the item is clicked.
void Choose(FormFixture& f, const char* name) {
    QAction* item = f.form().findChild<QAction*>(QLatin1String(name));
    QVERIFY(item);
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) emit menu->aboutToShow();
    QVERIFY(item->isEnabled());
    item->trigger();
}
QCheckBox* Box(FormFixture& f, const char* name) { return f.form().findChild<QCheckBox*>(QLatin1String(name)); }

// The house opened from PICS and shown; box 1 is rust.
void OpenHouse(FormFixture& f) {
    QVERIFY(House().save(f.picsFolder() + "/house.bmp"));
    QVERIFY(f.click("house.bmp") && f.loaded());
    f.ws().Boxes[1].color = 0x2050C0;  // red 0xC0, green 0x50, blue 0x20
    f.form().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
}

// One click of the roller on the door.
void PaintDoor(FormFixture& f) {
    PictureView* view = &f.form().pictureView();
    QTest::mouseClick(view, Qt::LeftButton, {}, At(view, 140, 160));
    QTest::mouseMove(view, At(view, 300, 50));
}
} // namespace

class PlainFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void theSavedPictureHoldsThePaint() {
        FormFixture f;
        OpenHouse(f);
        PaintDoor(f);
        f.saveAs("painted", false);
        Choose(f, "SaveMenuItem");
        const QImage view(f.picsFolder() + "/painted.bmp"), photo(f.picsFolder() + "/painted.bmo");
        QCOMPARE(photo.pixel(140, 160), kDoor);
        QVERIFY(view.pixel(140, 160) != kDoor);
        QCOMPARE(view.pixel(20, 20), kWall);  // the wall kept as it was
    }

    void paintingIsAskedAboutOnClosing() {
        FormFixture f;
        OpenHouse(f);
        QVERIFY(f.form().close());  // nothing painted: nothing asked
        QVERIFY(f.platform().messages.isEmpty());
        f.form().show();
        PaintDoor(f);
        f.platform().answers.push_back(platform::Answer::No);
        f.form().close();
        QCOMPARE(f.titles(), QStringList{"Warning - Not Saved"});
    }

    void deleteTakesTheWholeWork() {
        FormFixture f;
        OpenHouse(f);
        PaintDoor(f);
        f.saveAs("painted", false);
        Choose(f, "SaveMenuItem");
        QCOMPARE(FilesIn(f.picsFolder()), (QStringList{"house.bmp", "painted.bmo", "painted.bmp", "painted.csc", "painted.msk"}));
        QVERIFY(f.form().browser().files().selectName("painted.bmp"));
        f.platform().answers.push_back(platform::Answer::Yes);
        Choose(f, "DeleteMenuItem");
        QCOMPARE(FilesIn(f.picsFolder()), QStringList{"house.bmp"});
    }

    void blendEdgesRedrawsTheView() {
        FormFixture f;
        OpenHouse(f);
        PaintDoor(f);
        QCheckBox* blend = Box(f, "BlendEdgesCheckbox");
        QVERIFY(blend->isChecked());
        const QImage blended = f.form().pictureView().image();
        QTest::mouseClick(blend, Qt::LeftButton);
        QVERIFY(!blend->isChecked());
        const QImage sharp = f.form().pictureView().image();
        QVERIFY(sharp != blended);
        // Only the door's edge changes: inside and far away stay.
        QCOMPARE(sharp.pixel(140, 160), blended.pixel(140, 160));
        QCOMPARE(sharp.pixel(20, 20), blended.pixel(20, 20));
        QTest::mouseClick(blend, Qt::LeftButton);
        QCOMPARE(f.form().pictureView().image(), blended);
    }

    void autoCropOpensThePictureAgain() {
        FormFixture f;
        // Twice as wide as the work: red left quarter, blue right quarter.
        QImage wide(800, 300, QImage::Format_RGB32);
        wide.fill(kWall);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x) wide.setPixel(x, y, qRgb(200, 30, 20)), wide.setPixel(799 - x, y, kDoor);
        QVERIFY(wide.save(f.picsFolder() + "/wide.bmp"));
        QVERIFY(f.click("wide.bmp") && f.loaded());
        const Picture whole = f.ws().Picture1;
        QTest::mouseClick(Box(f, "AutoCropCheckbox"), Qt::LeftButton);
        QVERIFY(f.loaded());
        // Cut to the middle: the red and blue quarters are gone from the sides.
        QVERIFY(!(f.ws().Picture1 == whole));
        QCOMPARE(f.ws().Picture1.pixel(2, 150), f.ws().Picture1.pixel(397, 150));
    }
};

QTEST_MAIN(PlainFaultsTest)
#include "plain_faults_test.moc"
