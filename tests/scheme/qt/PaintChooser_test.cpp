// The main window's ways to choose paint: its menu items for the colour
// cards and for comparing schemes, a swatch giving the selected box its
// colour and paint (or refused while a work loads), a colour picked from the
// photo looked up on the cards, and a compared scheme taken as the work's.
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "paint/qt/PictureView.h"
#include "scheme/SchemeFile.h"
#include "scheme/qt/CardSwatches.h"
#include "scheme/qt/ColorBoxLabel.h"
#include "scheme/qt/ColourCardsWindow.h"
#include "scheme/qt/PaintChooser.h"
#include "scheme/qt/SchemeCompareDialog.h"
#include "store/qt/QtPaths.h"
#include "support/FormFixture.h"

namespace {

// A maker's card as a user downloads it: rows "red green blue name (code)".
const QByteArray kCoastCard = "GIMP Palette\nName: Coast Paints\nColumns: 4\n#\n"
                              "200 190 170 Sandbar (CO 12)\n"
                              " 40  60 120 Deep Channel (CO 31)\n"
                              "230 232 228 Sea Mist (CO 02)\n";

// The window and its user data folder, away from the user's own.
struct Chooser {
    QTemporaryDir data;
    EnvAt home{"XDG_DATA_HOME", data.path()};
    FormFixture f;
    PaintChooser& chooser() { return f.form().paintChooser(); }
    QAction* item(const char* name) { return f.form().menuItem(QString::fromLatin1(name)); }
    // Imports the coast card through the Colors menu.
    bool importCoast() {
        const QString file = data.path() + "/coast.gpl";
        if (!PutFile(file, kCoastCard)) return false;
        f.platform().openChoices.push_back({false, file, 1});
        item("ImportCardMenuItem")->trigger();
        return chooser().cardsWindow() && chooser().cardsWindow()->catalogue().size() == 3;
    }
    void clickSwatch(int row) {
        QListView* v = chooser().cardsWindow()->swatchView();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, 0)).center());
    }
    QString swatch(int row) { return chooser().cardsWindow()->swatchModel()->index(row).data().toString(); }
};

} // namespace

class PaintChooserTest : public QObject {
    Q_OBJECT
private slots:
    // The items are where a user looks for them; Compare Schemes needs a picture.
    void menuItemsOpenTheirWindows() {
        Chooser c;
        QVERIFY(c.f.form().menu("ColoursMenu")->actions().contains(c.item("ColourCardsMenuItem")));
        QVERIFY(c.f.form().menu("ColoursMenu")->actions().contains(c.item("ImportCardMenuItem")));
        QCOMPARE(c.item("ImportCardMenuItem")->text(), QStringLiteral("&Import Colour Card\u2026"));
        QVERIFY(c.f.form().menu("ViewMenu")->actions().contains(c.item("CompareSchemesMenuItem")));
        QCOMPARE(c.item("CompareSchemesMenuItem")->text(), QStringLiteral("Compare &Schemes\u2026"));

        QVERIFY(!c.chooser().cardsWindow());
        c.item("ColourCardsMenuItem")->trigger();
        ColourCardsWindow* w = c.chooser().cardsWindow();
        QVERIFY(w && w->isVisible() && w->isWindow() && w->parentWidget() == &c.f.form());
        QCOMPARE(w->cardsFolder(), c.data.path() + "/" + QCoreApplication::applicationName() + "/cards");
        w->hide();
        c.item("ColourCardsMenuItem")->trigger();
        QVERIFY(c.chooser().cardsWindow() == w && w->isVisible());  // made once

        // Imported, the card is kept in the user's data folder and shown.
        w->hide();
        QVERIFY(c.importCoast());
        QCOMPARE(FilesIn(w->cardsFolder()), QStringList{"Coast Paints.gpl"});
        QVERIFY(w->isVisible());
        QCOMPARE(w->searchField()->text(), QStringLiteral("Coast Paints"));
        QCOMPARE(c.f.platform().openRequests.value(0).title, QStringLiteral("Import Colour Card"));

        emit c.f.form().menu("ViewMenu")->aboutToShow();
        QVERIFY(!c.item("CompareSchemesMenuItem")->isEnabled());
        QVERIFY(PutPicture(c.f.picsFolder() + "/photo.bmp", qRgb(180, 170, 150)) && c.f.click("photo.bmp") && c.f.loaded());
        emit c.f.form().menu("ViewMenu")->aboutToShow();
        QVERIFY(c.item("CompareSchemesMenuItem")->isEnabled());
        c.item("CompareSchemesMenuItem")->trigger();  // asks for a scheme to set beside the current one
        QCOMPARE(c.f.platform().openRequests.size(), 2);
    }

    // A swatch colours the selected box, which then names the paint in its
    // tooltip; the colour dialog's colour takes the paint away again.
    void aSwatchColoursTheSelectedBox() {
        Chooser c;
        QVERIFY(c.importCoast());
        QTest::mouseClick(c.f.form().colorBoxes().box(5), Qt::LeftButton);
        c.f.ws().PickupLabelVisible = true;
        QCOMPARE(c.swatch(1), QStringLiteral("Deep Channel"));
        c.clickSwatch(1);
        const ColorBox& box = c.f.ws().Boxes[5];
        QCOMPARE(box.color, 40 + 256 * 60 + 65536 * 120);
        QVERIFY(box.paint == (CardPaint{"Deep Channel", "CO 31", "Coast Paints"}));
        ColorBoxLabel* label = c.f.form().colorBoxes().box(5);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(40, 60, 120));
        QCOMPARE(label->toolTip(), QStringLiteral("Lower Wall\nDeep Channel \u2014 CO 31 \u2014 Coast Paints card"));
        QVERIFY(!c.f.ws().PickupLabelVisible);   // as a colour from the dialog ends the pickup
        QVERIFY(c.f.form().colorBoxes().box(4)->toolTip().isEmpty());
        c.chooser().cardsWindow()->showNearestToBox();  // the box's colour leads the nearest
        QCOMPARE(c.swatch(0), QStringLiteral("Deep Channel"));

        c.f.platform().colors = {40 + 256 * 60 + 65536 * 120};
        c.item("NewColourMenuItem")->trigger();
        QVERIFY(box.paint.empty() && label->toolTip().isEmpty());
        QCOMPARE(c.f.platform().beeps, 0);
    }

    // While a work loads a swatch changes nothing: a beep, the box as it was.
    void aSwatchWhileAWorkLoadsIsRefused() {
        Chooser c;
        QVERIFY(c.importCoast());
        QVERIFY(PutPicture(c.f.picsFolder() + "/photo.bmp", qRgb(180, 170, 150)) && c.f.click("photo.bmp") && c.f.loaded());
        c.f.ws().Boxes[1].color = 0x2040B0;
        c.f.ws().PictureModified = true;
        c.f.saveAs("work");
        QVERIFY(c.f.click("work.bmp"));
        bool duringLoad = false;
        QTimer::singleShot(0, &c.f.form(), [&] {
            duringLoad = c.f.ws().LoadingPicture;
            c.clickSwatch(0);
        });
        QVERIFY(c.f.loaded() && duringLoad);
        QCOMPARE(c.f.ws().Boxes[1].color, 0x2040B0);
        QVERIFY(c.f.ws().Boxes[1].paint.empty() && !c.f.ws().PictureModified);
        QCOMPARE(c.f.platform().beeps, 1);
        c.clickSwatch(0);  // once loaded, it is taken
        QVERIFY(c.f.ws().Boxes[1].paint == (CardPaint{"Sandbar", "CO 12", "Coast Paints"}));
    }

    // The pickup's colour from the photo, with the cards window open, lists
    // the card colours nearest to it; closed, the window stays closed.
    void aColourPickedFromThePhotoFindsTheNearestCardColours() {
        Chooser c;
        QVERIFY(c.importCoast());
        QVERIFY(PutPicture(c.f.picsFolder() + "/photo.bmp", qRgb(225, 232, 230)) && c.f.click("photo.bmp") && c.f.loaded());
        ColourCardsWindow* w = c.chooser().cardsWindow();
        for (const bool open : {false, true}) {
            w->setVisible(open);
            w->searchField()->clear();
            c.item("PickupColourMenuItem")->trigger();
            emit c.f.form().pictureView().mousePressed(kLeftButton, 10, 10, false);
            QCOMPARE(c.f.ws().Boxes[1].color, 225 + 256 * 232 + 65536 * 230);
            QCOMPARE(w->isVisible(), open);
            const QModelIndex first = w->swatchModel()->index(0);
            QCOMPARE(first.data(CardSwatchModel::DifferenceRole).isValid(), open);
            QCOMPARE(first.data().toString(), open ? QStringLiteral("Sea Mist") : QStringLiteral("Sandbar"));
            emit c.f.form().pictureView().mouseReleased(kLeftButton, 10, 10);
        }
    }

    // The scheme clicked in the comparison is loaded as Load Scheme loads it,
    // paint names too; the current one, or closing, leaves the work alone.
    void choosingASchemeInCompareLoadsIt_data() {
        QTest::addColumn<int>("click");  // -1: Close
        QTest::addColumn<bool>("loads");
        QTest::addRow("another scheme") << 1 << true;
        QTest::addRow("closed") << -1 << false;
    }
    void choosingASchemeInCompareLoadsIt() {
        QFETCH(int, click);
        QFETCH(bool, loads);
        Chooser c;
        QVERIFY(PutPicture(c.f.picsFolder() + "/photo.bmp", qRgb(180, 170, 150)) && c.f.click("photo.bmp") && c.f.loaded());
        ColorBoxes other = c.f.ws().Boxes;
        other[3] = {"Front door", 0x203080, 0, {"Deep Channel", "CO 31", "Coast Paints"}};
        std::string problem;
        const QString scheme = c.f.picsFolder() + "/Harbour.csc";
        QVERIFY(SchemeFile::Write(store::LocalPath(scheme), other, problem));
        const ColorBoxes before = c.f.ws().Boxes;

        c.f.platform().openChoices = {{false, scheme, 1}};
        QString label;
        c.f.platform().dialogs = {[&](QDialog& d) {
            auto& dialog = dynamic_cast<SchemeCompareDialog&>(d);
            label = dialog.tileLabel(1);
            QTest::mouseClick(click < 0 ? static_cast<QWidget*>(dialog.findChild<QPushButton*>("CloseButton")) : dialog.tile(click), Qt::LeftButton);
            return dialog.result();
        }};
        emit c.f.form().menu("ViewMenu")->aboutToShow();
        c.item("CompareSchemesMenuItem")->trigger();
        QCOMPARE(label, QStringLiteral("Harbour"));
        QCOMPARE(c.f.platform().openRequests.value(0).initialFolder, c.f.form().browsedFolder());
        QVERIFY(c.f.ws().Boxes == (loads ? other : before));
        QCOMPARE(c.f.form().colorBoxes().box(3)->text(), loads ? QStringLiteral("Front door") : QStringLiteral("Upper Wall"));
        QCOMPARE(c.f.form().colorBoxes().box(3)->toolTip().contains("Deep Channel"), loads);
        QCOMPARE(c.f.titles(), QStringList());
    }
};

QTEST_MAIN(PaintChooserTest)
#include "PaintChooser_test.moc"
