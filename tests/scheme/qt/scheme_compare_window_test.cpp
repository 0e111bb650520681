// Schemes side by side in their form: the tiles and their names, a damaged
// scheme skipped, the choice reported with the work untouched until then,
// and the grid exported as one picture.
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "paint/MasterScene.h"
#include "paint/qt/PictureView.h"
#include "platform/ScriptedPlatform.h"
#include "scheme/ColorScheme.h"
#include "scheme/SchemeFile.h"
#include "scheme/qt/SchemeCompareDialog.h"
#include "store/qt/QtPaths.h"

namespace {

using namespace painttest;

// A screen's free area away from its corner, as beside a panel.
const QRect kScreen(60, 30, 1200, 800);

// A painted room (boxes 1 and 2) and three schemes beside it on disk.
struct Scene {
    // The master is 800 by 600, so the tile test below expects a tile height of three quarters of
    // its width, with 800 as the upper bound on that width.
    MasterScene scene{DrawMaster(800, 600, [](int x, int y) { return Room(x * 2, y * 2); })};
    QTemporaryDir dir;
    platform::ScriptedPlatform platform;
    Scene() {
        // The room is painted and refreshed before any scheme is written, so each scheme copies
        // painted boxes and the first tile renders current state.
        PaintRandomly(scene, 11);
        scene.engine.RefreshAll();
        // Each of the three schemes differs from the scene only in box 1's colour, so their tiles
        // differ only where box 1 is painted.
        Write("Green door.csc", HSLcolor::JoinColor(20, 150, 60));
        Write("Sunny.csc", HSLcolor::JoinColor(240, 220, 120));
        Write("Plum.csc", HSLcolor::JoinColor(110, 40, 90));
        // The file's four bytes are not a readable scheme; the tests expect loading it to raise
        // one error message and add no tile.
        QFile broken(path("Broken.csc"));
        broken.open(QIODevice::WriteOnly);
        broken.write("\x05\x00Do", 4);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // A scheme that gives box 1 `color` and keeps box 2.
    void Write(const QString& name, int32_t color) {
        // The copy starts from the scene's own boxes, so every box but box 1 is saved exactly as
        // the current scheme has it.
        ColorBoxes boxes = scene.ws.Boxes;
        boxes[1].color = color;
        std::string problem;
        QVERIFY(SchemeFile::Write(store::LocalPath(path(name)), boxes, problem));
    }
    // Builds a queued answer for the scripted open or save dialog that picks the named file in the
    // temporary folder, with filter index 1 unless another is given.
    platform::FileChoice Chosen(const QString& name, int filter = 1) const { return {false, path(name), filter}; }
};

// Bundles every workspace field a scheme load or render could change; tuple equality then proves
// the workspace was untouched.
auto Snapshot(const Workspace& ws) {
    return std::make_tuple(ws.Boxes, ws.PaintMask, ws.Picture1, ws.PaintHue, ws.PaintLum, ws.RefLum, ws.CurrentColor);
}

// Draws the tile's icon at its icon size and converts it to RGB32, so both sides of each image
// comparison share one pixel format.
QImage TileImage(QToolButton* t) {
    return t->icon().pixmap(t->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class SchemeCompareWindowTest : public QObject {
    Q_OBJECT
private slots:
    void gridShowsEachSchemeLabelled_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("errors");
        const QStringList four{"Current scheme", "Sunny", "Plum", "Green door"};
        QTest::addRow("one beside the current") << QStringList{"Green door.csc"} << QStringList{"Current scheme", "Green door"} << 0;
        // Broken.csc is reported and skipped, leaving the current scheme plus three loaded ones.
        QTest::addRow("three, a damaged one skipped") << QStringList{"Sunny.csc", "Broken.csc", "Plum.csc", "Green door.csc"} << four << 1;
        // The repeated Sunny is dropped without a message; after Green door the grid holds four
        // tiles and is full, so Broken.csc is refused before being read and no error appears.
        QTest::addRow("a repeat ignored, a fifth refused unread")
            << QStringList{"Sunny.csc", "Sunny.csc", "Plum.csc", "Green door.csc", "Broken.csc"} << four << 0;
    }
    void gridShowsEachSchemeLabelled() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, labels);
        QFETCH(int, errors);
        Scene s;
        // kScreen stands in for the screen's free area, which the dialog must fit inside once
        // shown.
        SchemeCompareDialog dialog(s.scene.ws, s.scene.master, s.platform, kScreen);
        for (const QString& f : files) dialog.addSchemeFile(s.path(f));
        QCOMPARE(dialog.tileCount(), labels.size());
        for (int i = 0; i < dialog.tileCount(); ++i) {
            QCOMPARE(dialog.tileLabel(i), labels[i]);
            QCOMPARE(dialog.tile(i)->text(), labels[i]);
        }
        // With two labels this gives 2 / 3 + 1 = 1 row; with four it gives 4 / 3 + 1 = 2 rows.
        QCOMPARE(dialog.compareLayout().rows, labels.size() / 3 + 1);
        // Only a full grid stops more being added.
        QCOMPARE(dialog.findChild<QPushButton*>("AddSchemeButton")->isEnabled(), labels.size() < 4);
        QCOMPARE(s.platform.messages.size(), errors);
        if (errors > 0) {
            QCOMPARE(s.platform.messages[0].title, QStringLiteral("Error - Load Colour Scheme"));
            QVERIFY(s.platform.messages[0].text.contains(s.path("Broken.csc")));
        }
        // The form fits the screen, frame included, wherever the area lies.
        dialog.show();
        // Uses the dialog's position with the frame's size, so the title bar and borders must also
        // lie inside the area.
        QVERIFY(kScreen.contains(QRect(dialog.pos(), dialog.frameGeometry().size())));
    }

    // Each tile is what the view shows at that size once its scheme is loaded.
    void tilesShowWhatLoadingEachSchemeGives() {
        Scene s;
        SchemeCompareDialog dialog(s.scene.ws, s.scene.master, s.platform, kScreen);
        QVERIFY(dialog.addSchemeFile(s.path("Sunny.csc")));
        const schemes::CompareLayout l = dialog.compareLayout();
        QVERIFY(l.tileWidth > 400 && l.tileWidth <= 800);
        QCOMPARE(l.tileHeight, l.tileWidth * 3 / 4);  // the photo's shape, the width the limit
        // Tile 0 is the current scheme, so it must equal the whole master scaled to tile size and
        // rendered with the unchanged workspace.
        const Picture scaled = store::ScalePicture(s.scene.master, l.tileWidth, l.tileHeight);
        QCOMPARE(TileImage(dialog.tile(0)), ToQImage(master::RenderWhole(scaled, s.scene.ws)));
        std::vector<uint8_t> bytes;
        std::string problem;
        // Sunny is loaded into the scene's own workspace only after tile 0 is checked, since the
        // load changes what RenderWhole draws.
        QVERIFY(SchemeFile::Read(store::LocalPath(s.path("Sunny.csc")), bytes, problem));
        QVERIFY(LoadScheme(s.scene.ws, bytes, problem));
        s.scene.engine.RefreshAll();
        QCOMPARE(TileImage(dialog.tile(1)), ToQImage(master::RenderWhole(scaled, s.scene.ws)));
    }

    void clickingATileReportsItsSchemeAndNothingChangesBefore_data() {
        QTest::addColumn<int>("click");  // -1: Close
        QTest::addColumn<QString>("reported");
        // Tile 1 is Green door, the scheme chosen first; clicking the current tile or Close
        // reports an empty path.
        QTest::addRow("another scheme") << 1 << "Green door.csc";
        QTest::addRow("the current scheme") << 0 << "";
        QTest::addRow("closed") << -1 << "";
    }
    void clickingATileReportsItsSchemeAndNothingChangesBefore() {
        QFETCH(int, click);
        QFETCH(QString, reported);
        Scene s;
        const auto before = Snapshot(s.scene.ws);
        // The first answer serves CompareSchemes' own request for a second scheme, the second the
        // Add Scheme button, so Sunny becomes tile 2.
        s.platform.openChoices = {s.Chosen("Green door.csc"), s.Chosen("Sunny.csc")};
        bool seen = false;
        // The scripted platform hands the modal dialog to this callback and takes its return value
        // as the dialog's result.
        s.platform.dialogs = {[&](QDialog& d) {
            auto& dialog = dynamic_cast<SchemeCompareDialog&>(d);
            dialog.show();
            QTest::mouseClick(dialog.findChild<QPushButton*>("AddSchemeButton"), Qt::LeftButton);
            // Checked before any choice is made: the added tile exists and nothing in the
            // workspace has moved.
            seen = dialog.tileCount() == 3 && dialog.tileLabel(2) == "Sunny" && Snapshot(s.scene.ws) == before;
            if (click < 0)
                QTest::mouseClick(dialog.findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
            else
                QTest::mouseClick(dialog.tile(click), Qt::LeftButton);
            return dialog.result();
        }};
        // Returns the chosen scheme's path or an empty string; applying it is left to the caller.
        const QString chosen = CompareSchemes(nullptr, s.scene.ws, s.scene.master, s.platform, s.dir.path());
        QVERIFY(seen);
        QCOMPARE(chosen, reported.isEmpty() ? QString() : s.path(reported));
        // Even when a tile is chosen, the workspace matches the snapshot, since CompareSchemes
        // only reports.
        QVERIFY(Snapshot(s.scene.ws) == before);
        // One request for the second scheme plus one from Add Scheme, both starting in the folder
        // passed in.
        QCOMPARE(s.platform.openRequests.size(), 2);
        for (const platform::FileRequest& r : s.platform.openRequests) QCOMPARE(r.initialFolder, s.dir.path());
    }

    // With no sound scheme to set beside the current one, no grid is shown.
    void noSecondSchemeShowsNothing_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("messages");
        QTest::addRow("cancelled") << true << 0;
        QTest::addRow("damaged") << false << 1;
    }
    void noSecondSchemeShowsNothing() {
        QFETCH(bool, cancelled);
        QFETCH(int, messages);
        Scene s;
        // The cancelled row queues no answer, so the open request returns nothing; the damaged row
        // picks Broken.csc.
        if (!cancelled) s.platform.openChoices = {s.Chosen("Broken.csc")};
        QCOMPARE(CompareSchemes(nullptr, s.scene.ws, s.scene.master, s.platform, s.dir.path()), QString());
        // No dialog callback ran: without a second sound scheme the grid is never shown.
        QCOMPARE(s.platform.dialogCount, 0);
        QCOMPARE(s.platform.messages.size(), messages);
    }

    void exportWritesTheGridAsOnePicture_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::addRow("PNG") << 2 << "grid.png" << QByteArray("png");
        // Filter 1 writes JPEG, and the saved name changes from grid.png to grid.jpg to match.
        QTest::addRow("JPEG, the name following the format") << 1 << "grid.jpg" << QByteArray("jpeg");
    }
    void exportWritesTheGridAsOnePicture() {
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        Scene s;
        SchemeCompareDialog dialog(s.scene.ws, s.scene.master, s.platform, kScreen);
        dialog.setFolder(s.dir.path());
        for (const char* f : {"Sunny.csc", "Plum.csc", "Green door.csc"}) QVERIFY(dialog.addSchemeFile(s.path(f)));
        s.platform.saveChoices = {s.Chosen("grid.png", filter)};
        QTest::mouseClick(dialog.findChild<QPushButton*>("ExportButton"), Qt::LeftButton);
        QCOMPARE(s.platform.saveRequests.size(), 1);
        QCOMPARE(s.platform.messages.size(), 0);
        QImageReader reader(s.path(written));
        // QImageReader detects the format from the file's contents, not from its name.
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        const QImage grid = dialog.gridImage();
        QCOMPARE(image.size(), grid.size());
        // JPEG is lossy, so only the PNG case is compared pixel for pixel.
        if (format != "png") return;
        QCOMPARE(image, grid);
        // The last tile sits bottom right.
        const schemes::CompareLayout l = dialog.compareLayout();
        const QImage last = TileImage(dialog.tile(3));
        // Right edge sits 8 pixels in; vertically, with tileHeight 300 and image height 700, y =
        // 16 + 300 + (700 - 600 - 16) / 2 = 358.
        const QPoint at(image.width() - 8 - l.tileWidth, 16 + l.tileHeight + (image.height() - 2 * l.tileHeight - 16) / 2);
        QCOMPARE(image.copy(QRect(at, last.size())), last);
    }

    void exportIntoAMissingFolderSaysSoAndWritesNothing() {
        Scene s;
        SchemeCompareDialog dialog(s.scene.ws, s.scene.master, s.platform, kScreen);
        s.platform.saveChoices = {s.Chosen("gone/grid.png", 2)};
        // The save dialog answers with a folder that does not exist, so exportGrid fails, reports
        // it once and creates no file.
        QVERIFY(!dialog.exportGrid());
        QCOMPARE(s.platform.messages.size(), 1);
        QVERIFY(s.platform.messages[0].text.startsWith(QStringLiteral("Unable to Write PNG file.")));
        QVERIFY(!QFile::exists(s.path("gone/grid.png")));
    }
};

// QTEST_MAIN supplies main, which runs every private slot, and each _data slot's rows, in turn.
QTEST_MAIN(SchemeCompareWindowTest)
#include "scheme_compare_window_test.moc"
