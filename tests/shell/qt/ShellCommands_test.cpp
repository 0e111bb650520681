// The toolbar and the menus: what each does to the tool state, the cursor the
// picture then shows, enabling and check marks as a menu opens.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "paint/qt/PictureView.h"
#include "shell/Artwork.h"
#include "support/FormFixture.h"

namespace {
constexpr int32_t kTeal = 0x9A8C20;  // blue 0x9A, green 0x8C, red 0x20
const QStringList kGroupKeys = {"DryRoller", "NormalRoller", "WetRoller", "WideRoller", "NarrowRoller", "FillRoller", "ChalkLine"};
using C = PictureCursor;

// Each row presses one key after another (the first sets the tool state to start
// from): a toolbar button, or a menu item by its name.
// Without colour in the current box the box beside it has one: that must not count.
// The modal tools left on: "p" pickup, "r" set reference.
const struct Row { const char *name, *before; bool coloured; const char *key, *down; C cursor; const char* modal; } kRows[] = {
    {"start", "", true, "", "NormalRoller WideRoller", C::WideRoller, ""},
    {"wet keeps a narrow roller", "NarrowRoller", true, "WetRoller", "WetRoller NarrowRoller", C::NarrowRoller, ""},
    {"chalk without colour", "", false, "ChalkLine", "NormalRoller ChalkLine", C::NoDrop, ""},
    {"pickup ends set-reference", "SetRefPoint", true, "PickupColour", "NormalRoller WideRoller", C::Pickup, "p"},
    {"set reference item switches off", "SetRefPoint", true, "SetReferenceColourMenuItem", "NormalRoller WideRoller", C::WideRoller, ""},
    {"narrow item keeps pickup", "PickupColour", true, "RollerNarrowMenuItem", "NormalRoller NarrowRoller", C::NarrowRoller, "p"},
    {"fill button", "DryRoller", true, "FillRoller", "DryRoller FillRoller", C::Fill, ""},
    {"fill item keeps pickup", "PickupColour", true, "RollerFillMenuItem", "NormalRoller FillRoller", C::Fill, "p"},
    {"fill without colour", "", false, "RollerFillMenuItem", "NormalRoller FillRoller", C::NoDrop, ""},
    {"wide item after fill", "FillRoller", true, "RollerWideMenuItem", "NormalRoller WideRoller", C::WideRoller, ""},
    {"chalk after fill leaves narrow", "FillRoller", true, "ChalkLine", "NormalRoller ChalkLine", C::ChalkLine, ""},
};

void Open(FormFixture& f, const char* menu) { emit f.form().menu(QString::fromLatin1(menu))->aboutToShow(); }
QAction* Item(FormFixture& f, const QString& name) { return f.form().menuItem(name); }
} // namespace

class ShellCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void dispatch_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].name) << i;
    }

    void dispatch() {
        QFETCH(int, row);
        const Row& r = kRows[row];
        FormFixture f;
        Workspace& ws = f.ws();
        ws.Boxes[r.coloured ? 1 : 2].color = kTeal;  // box 1 is selected at start
        f.form().UpdatePictureCursor();
        for (const char* key : {r.before, r.key}) {
            // A disabled button is pressed through its handler all the same.
            if (QAction* a = f.form().menuItem(key) ? f.form().menuItem(key) : f.form().toolbarButton(key); a && a->isEnabled()) a->trigger();
            else if (*key) f.form().Toolbar1_ButtonClick(key);
        }

        // The Roller menu's items, in the same order, tick what is down; chalk line from the toolbar leaves a narrow roller.
        Open(f, "RollerMenu");
        const QList<QAction*> ticks = f.form().menu("RollerPaintMenu")->actions() + f.form().menu("RollerSizeMenu")->actions();
        QStringList down;
        for (int i = 0; i < kGroupKeys.size(); ++i) {
            if (f.form().toolbarButton(kGroupKeys[i])->isChecked()) down << kGroupKeys[i];
            QCOMPARE(ticks[i]->isChecked(), down.contains(kGroupKeys[i]));
        }
        QCOMPARE(down.join(' '), QString::fromLatin1(r.down));
        QCOMPARE(ws.WideRoller, !down.contains("NarrowRoller") && !down.contains("FillRoller") && QString(r.key) != "ChalkLine");
        QCOMPARE(ws.FillRoller, down.contains("FillRoller"));
        QCOMPARE(ws.Cursor, r.cursor);
        QCOMPARE(QString(ws.PickupLabelVisible ? "p" : "") + (ws.SetReferenceMode ? "r" : ""), QString(r.modal));
        // The picture shows the tool's pointer; the rest of the window keeps the arrow.
        const QCursor shown = f.form().pictureView().cursor();
        QVERIFY(f.form().cursor().shape() == Qt::ArrowCursor && (r.cursor == C::NoDrop ? shown.shape() == Qt::ForbiddenCursor
                : shown.hotSpot() == artwork::CursorHotSpot(r.cursor)));
    }

    void enablingAsMenusOpen() {
        // The workspace's undo and redo flags come from the words "Undo" and "Redo";
        // "Renaming" opens a box's name for editing.
        const QString all = "Export Save Print Delete Brightness Refresh";
        for (const auto& [loaded, strokes, enabled] : {std::tuple<bool, int, QString>{false, 7, "ClearAll Undo"}, {true, 3, all + " ClearAll Redo"},
                                                       {true, 3, "Renaming Export Save Print Brightness Refresh ClearAll Undo Redo"}}) {
            FormFixture f;
            std::tie(f.ws().PictureLoaded, f.ws().StrokeNumber) = std::tuple(loaded, strokes);
            std::tie(f.ws().UndoEnabled, f.ws().RedoEnabled) = std::pair(enabled.contains("Undo"), enabled.contains("Redo"));
            f.form().ToolStateChanged();  // the toolbar shows them; the menus follow the toolbar
            if (enabled.contains("Renaming")) f.form().colorBoxes().nameEditor().show();
            for (const char* menu : {"FileMenu", "EditMenu"}) Open(f, menu);
            for (const QString word : {"Export", "Save", "Print", "Delete", "Undo", "Redo", "ClearAll", "Brightness", "Refresh"})
                QVERIFY2(Item(f, word + (word == "Export" ? "Menu" : "MenuItem"))->isEnabled() == enabled.contains(word), qPrintable(enabled + ": " + word));
        }
        // A picture opens without any menu being opened; a shortcut still finds
        // the menus as they would open now.
        FormFixture f;
        f.form().show();
        QVERIFY(QTest::qWaitForWindowActive(&f.form()));
        f.ws().PictureLoaded = true;
        QTest::keyClick(&f.form(), Qt::Key_F3, Qt::ControlModifier);
        QVERIFY(!f.form().findChild<QCheckBox*>("BlendEdgesCheckbox")->isChecked() && Item(f, "SaveMenuItem")->isEnabled());
    }
};

QTEST_MAIN(ShellCommandsTest)
#include "ShellCommands_test.moc"
