// The one way in for commands: refused while a saved work loads, failures
// said in a message; and "About" over unsaved work.
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>
#include <stdexcept>
#include <tuple>

#include "scheme/qt/ColorBoxLabel.h"
#include "shell/CommandGate.h"
#include "support/FormFixture.h"

namespace {
constexpr int32_t kRust = 0x2040B0;

// What a load of the work leaves behind, to compare with a load that had a command issued in its middle.
auto Take(const Workspace& ws) { return std::tuple(ws.PaintMask, ws.Boxes, ws.CurrentColor, ws.Picture1, ws.StrokeNumber); }

// A work in PICS: a photo with strokes 1 and 2 in box 2's rust, stroke 3 undone.
void SavedWork(FormFixture& f) {
    QVERIFY(PutPicture(f.picsFolder() + "/photo.bmp", qRgb(180, 170, 150)) && f.click("photo.bmp") && f.loaded());
    Workspace& ws = f.ws();
    ws.Boxes[2].color = kRust;
    for (int x = 40; x < 120; ++x) {
        ws.Stroke(x, 50) = x < 80 ? 1 : 2;  ws.ColorPlane(x, 50) = 2;
        ws.Stroke(x, 90) = -3;  ws.ColorPlane(x, 90) = 2;
    }
    ws.PictureModified = true;
    f.saveAs("work");
    QVERIFY(f.platform().messages.isEmpty() && !ws.PictureModified);
}

QAction* Action(FormFixture& f, const char* name) { return f.form().findChild<QAction*>(QString::fromLatin1(name)); }

// Each row issues one command while the work loads: a menu item (as its
// shortcut does), a toolbar button, a colour box, a check box or a drop.
const struct Row { const char *name, *how, *what; } kRows[] = {
    {"undo shortcut", "action", "UndoMenuItem"},
    {"undo button", "action", "Undo"},
    {"redo button", "action", "Redo"},
    {"clear all shortcut", "action", "ClearAllMenuItem"},
    {"delete shortcut", "action", "DeleteMenuItem"},
    {"delete button", "action", "Delete"},
    {"save shortcut", "action", "SaveMenuItem"},
    {"new colour button", "action", "NewColour"},
    {"clear all colours", "action", "ClearAllColorsMenuItem"},
    {"load scheme", "action", "LoadSchemeMenuItem"},
    {"colour box chosen", "box", "PictureColor7"},
    {"colour box renamed", "rename", "PictureColor3"},
    {"blend edges ticked off", "check", "BlendEdgesCheckbox"},
    {"photo dropped", "drop", "photo.bmp"},
};

void Issue(FormFixture& f, const Row& r) {
    TintrollaForm& w = f.form();
    const QString what = QString::fromLatin1(r.what);
    if (qstrcmp(r.how, "action") == 0) {
        QAction* a = Action(f, r.what);
        a->setEnabled(true);   // as a shortcut finds it, enabled from before the load
        a->trigger();
    } else if (qstrcmp(r.how, "box") == 0) {
        emit w.findChild<ColorBoxLabel*>(what)->pressed(7, kLeftButton);
    } else if (qstrcmp(r.how, "rename") == 0) {
        emit w.findChild<ColorBoxLabel*>(what)->released(3, kRightButton);
    } else if (qstrcmp(r.how, "check") == 0) {
        w.findChild<QCheckBox*>(what)->click();
    } else {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(f.picsFolder() + "/" + what)});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&w, &drop);
        QCoreApplication::processEvents();
    }
}
} // namespace

class CommandGateTest : public QObject {
    Q_OBJECT
private slots:
    void commandsWhileAWorkLoadsAreRefused_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].name) << i;
    }

    void commandsWhileAWorkLoadsAreRefused() {
        QFETCH(int, row);
        const Row& r = kRows[row];
        FormFixture f;
        SavedWork(f);
        QVERIFY(f.click("work.bmp") && f.loaded());
        const auto clean = Take(f.ws());
        const QStringList files = FilesIn(f.picsFolder());
        const QByteArray mask = ReadFile(f.picsFolder() + "/work.msk");

        // Opened again, the command issued in the load's first yield.
        QVERIFY(f.click("photo.bmp") && f.loaded() && f.click("work.bmp"));
        f.platform().colors.push_back(0x00FF00);
        f.platform().openChoices.push_back(platform::FileChoice{false, f.picsFolder() + "/work.csc", 1});
        f.saveAs("other", false);
        const int dialogs = f.platform().dialogCount;
        bool duringLoad = false;
        QTimer::singleShot(0, &f.form(), [&] {
            duringLoad = f.ws().LoadingPicture;
            Issue(f, r);
        });
        QVERIFY(f.loaded() && duringLoad);

        QVERIFY(Take(f.ws()) == clean);
        QVERIFY(!f.ws().PictureModified);   // closing would ask nothing, and nothing was changed
        QCOMPARE(f.titles(), QStringList());
        QVERIFY(f.platform().colorStarts.isEmpty() && f.platform().dialogCount == dialogs && f.platform().openRequests.isEmpty());
        QCOMPARE(FilesIn(f.picsFolder()), files);
        QCOMPARE(ReadFile(f.picsFolder() + "/work.msk"), mask);
        QVERIFY(f.form().loader().requestedPath().endsWith("/work.bmp"));
        QVERIFY(!f.form().findChild<QLineEdit*>("ColorNameBox")->isVisibleTo(&f.form()));
        QVERIFY(f.form().findChild<QCheckBox*>("BlendEdgesCheckbox")->isChecked() && f.ws().BlendEdges);
        QCOMPARE(f.platform().beeps, qstrcmp(r.how, "drop") == 0 ? 0 : 1);   // a drop is turned away at the pointer
    }

    // A photo handed over by a second start while a work loads is not lost:
    // it opens once the load has ended.
    void aPhotoHandedOverWhileAWorkLoadsOpensAfterIt() {
        FormFixture f;
        SavedWork(f);
        QVERIFY(f.click("work.bmp"));
        bool duringLoad = false;
        QTimer::singleShot(0, &f.form(), [&] {
            duringLoad = f.ws().LoadingPicture;
            f.form().TakeHandedPicture(f.picsFolder() + "/photo.bmp");
        });
        QVERIFY(f.loaded() && duringLoad && f.form().loader().currentPath().endsWith("/work.bmp"));
        QTRY_VERIFY(f.form().loader().requestedPath().endsWith("/photo.bmp"));
        QCOMPARE(f.titles(), QStringList());
    }

    void aFailingCommandSaysWhyAndARefusedOneDoesNotRun() {
        platform::ScriptedPlatform platform;
        bool loading = false;
        CommandGate gate(platform, nullptr, [&] { return loading; });
        QVERIFY(!gate.run("Save", CommandGate::Effect::Changes, [] { throw std::runtime_error("The disk is full."); }));
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages[0].title, QString("Error - Save"));
        QCOMPARE(platform.messages[0].text, QString("The disk is full."));

        loading = true;
        int ran = 0;
        QVERIFY(!gate.run("Undo", CommandGate::Effect::Changes, [&] { ++ran; }));
        QVERIFY(gate.run("Zoom 2x", CommandGate::Effect::Looks, [&] { ran += 10; }));
        QCOMPARE(ran, 10);
        QCOMPARE(platform.beeps, 1);
        QCOMPARE(platform.messages.size(), 1);
    }

    void aboutOverUnsavedWorkAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes saves") << int(platform::Answer::Yes);
        QTest::newRow("no drops") << int(platform::Answer::No);
        QTest::newRow("cancel stays") << int(platform::Answer::Cancel);
    }

    void aboutOverUnsavedWorkAsksFirst() {
        QFETCH(int, answer);
        FormFixture f;
        SavedWork(f);
        QVERIFY(f.click("work.bmp") && f.loaded());
        f.ws().Stroke(200, 200) = 3;  f.ws().ColorPlane(200, 200) = 2;
        f.ws().PictureModified = true;
        f.platform().answers.push_back(platform::Answer(answer));
        f.saveAs("kept", false);
        Action(f, "AboutMenuItem")->trigger();

        QCOMPARE(f.titles(), QStringList{"Warning - Not Saved"});
        const bool stays = answer == int(platform::Answer::Cancel);
        QCOMPARE(f.ws().PictureLoaded, stays);
        QCOMPARE(f.ws().PictureModified, stays);
        QCOMPARE(QFileInfo::exists(f.picsFolder() + "/kept.msk"), answer == int(platform::Answer::Yes));
        if (answer == int(platform::Answer::Yes)) QVERIFY(ReadFile(f.picsFolder() + "/kept.msk") != ReadFile(f.picsFolder() + "/work.msk"));
    }
};

QTEST_MAIN(CommandGateTest)
#include "command_gate_test.moc"
