// The colour boxes in the window: new colours, clearing, renaming in place,
// and the scheme load and save dialogs.
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

#include "scheme/qt/ColorBoxLabel.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"

static ColorBoxLabel* Box(FormFixture& f, int i) { return f.form().colorBoxes().box(i); }
static QColor Shown(QWidget* w) { return w->palette().color(QPalette::Window); }
static void RightClick(FormFixture& f, int i) { QTest::mouseClick(Box(f, i), Qt::RightButton); }

class ColorBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void newColourIsShownAndClearAllAsksFirst() {
        FormFixture f;
        f.platform().colors = {0xC86432, std::nullopt};
        f.platform().answers = {platform::Answer::No, platform::Answer::Yes};
        QTest::mouseClick(Box(f, 4), Qt::LeftButton);
        QTest::mouseDClick(Box(f, 4), Qt::LeftButton);  // as the window system delivers it
        QCOMPARE(Shown(Box(f, 4)), QColor(0x32, 0x64, 0xC8));
        f.form().colorBoxes().NewColourMenuItem_Click();  // cancelled: the colour stays
        QCOMPARE(f.platform().colorStarts, (QList<int32_t>{kButtonFace, 0xC86432}));
        for (const int32_t left : {0xC86432, kButtonFace}) {  // after No, then Yes
            f.form().colorBoxes().ClearAllColorsMenuItem_Click();
            QCOMPARE(f.ws().Boxes[4].color, left);
        }
    }

    // A pasted name is kept to 15 characters, caret kept; the rename
    // ends on Return, Escape (dropped) or another box.
    void renameKeepsFifteenCharactersAndEndsAsTheUserLeaves() {
        FormFixture f;
        QLineEdit* edit = &f.form().colorBoxes().nameEditor();
        RightClick(f, 6);
        edit->setText(QStringLiteral("Floor"));
        edit->setCursorPosition(2);
        edit->insert(QStringLiteral("0123456789ABCDEFGHIJ"));
        QCOMPARE(std::pair(edit->text(), edit->cursorPosition()), std::pair(QStringLiteral("Fl0123456789ABC"), 15));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Box(f, 6)->text(), QStringLiteral("Fl0123456789ABC"));
        RightClick(f, 8);
        QTest::keyClicks(edit, " Tiles");
        QTest::keyClick(edit, Qt::Key_Escape);
        f.form().colorBoxes().commitRename();  // nothing left to commit
        RightClick(f, 2);
        edit->setText(QStringLiteral("Coving"));
        QTest::mousePress(Box(f, 7), Qt::LeftButton);
        QVERIFY(f.ws().Boxes[8].name == "Floor" && f.ws().Boxes[2].name == "Coving");
    }

    // A failed load or save is reported and keeps the scheme name; a scheme
    // saved beside the picture loads back by a double click on the frame.
    void schemeFailuresAreReportedAndASavedSchemeLoadsBack() {
        FormFixture f;
        const QString pics = f.picsFolder(), noName = f.programFolder() + "/NoName.csc";
        f.platform().openChoices = {{false, pics + "/nowhere.bmp"}, {false, pics + "/my.house.csc"}};
        f.platform().saveChoices = {{false, f.programFolder() + "/gone/x.csc"}, {false, pics + "/my.house.bmp"}};
        f.form().colorBoxes().LoadSchemeMenuItem_Click();
        f.form().colorBoxes().SaveSchemeMenuItem_Click();
        const QList<platform::Message>& m = f.platform().messages;
        QVERIFY(m.size() == 2 && m[0].text.contains(pics + "/nowhere.csc\n"));
        f.ws().Boxes[9] = {"Porch", 0x00FF00, 0x102030};
        const ColorBoxes painted = f.ws().Boxes;
        f.form().colorBoxes().SaveSchemeMenuItem_Click();
        f.ws().Boxes = StartupColorBoxes();
        QTest::mouseDClick(f.form().findChild<QGroupBox*>("ColorSchemeFrame"), Qt::LeftButton, {}, QPoint(100, 150));
        QVERIFY(f.ws().Boxes == painted);
        const platform::FileRequest save = f.platform().saveRequests.value(1), load = f.platform().openRequests.value(1);
        QCOMPARE(QStringList({save.fileName, load.fileName}), QStringList({noName, pics + "/my.house.csc"}));
        for (const auto& r : {load, save}) QVERIFY(r.flags == 4 && r.defaultExtension == "*" && r.initialFolder == f.form().browser().folders().path());
    }
};

QTEST_MAIN(ColorBoxesTest)
#include "ColorBoxes_test.moc"
