// The main window: the title screen, the questions asked before unsaved work goes.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "support/FormFixture.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // "&About" over saved work returns to the title screen asking nothing
    // (over unsaved work it asks first: command_gate_test).
    void aboutLeavesSavedWork() {
        FormFixture f;
        f.form().DrawTitleScreen();
        Workspace& ws = f.ws();
        ws.PictureLoaded = true;
        // The chained assignment puts 5 both in stroke cell (12, 7) and in `StrokeNumber`; both
        // must survive About.
        ws.StrokeNumber = ws.Stroke(12, 7) = 5;
        // Both paths are set as though the house had been opened, so the check after About shows
        // that they are cleared.
        f.form().loader().currentPath() = f.form().loader().requestedPath() = f.picsFolder() + "/house.bmp";
        // The buttons are switched on first, so that About can be seen to switch them off.
        for (const char* key : {"Save", "Print", "Delete"}) f.form().setToolbarButtonEnabled(key, true);
        f.form().menuItem("AboutMenuItem")->trigger();

        // An empty message list shows that About asked nothing before leaving the picture.
        QVERIFY(!ws.PictureLoaded && f.form().loader().currentPath().isEmpty() && f.form().loader().requestedPath().isEmpty() && f.platform().messages.isEmpty());
        for (const char* key : {"Save", "Print", "Delete"}) QVERIFY2(!f.form().toolbarButtonEnabled(key), key);
        QVERIFY(!ws.PictureModified && ws.Stroke(12, 7) == 5 && ws.StrokeNumber == 5);
    }

    void unsavedWorkQuestion_data() {
        QTest::addColumn<bool>("close");        // else the clipboard's picture is opened
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs");     // the name typed into the save form; empty = cancelled
        QTest::addColumn<bool>("goesOn");        // the window closes, the clipboard's picture is asked for
        using A = platform::Answer;
        // The answer 0 is never used here: unmodified work raises no question.
        QTest::newRow("close unmodified, nothing asked") << true << false << 0 << "" << true;
        QTest::newRow("close, Cancel keeps the window") << true << true << int(A::Cancel) << "" << false;
        QTest::newRow("close, No closes") << true << true << int(A::No) << "" << true;
        QTest::newRow("close, Yes saves, then closes") << true << true << int(A::Yes) << "kept" << true;
        // Yes with the save form rejected must leave the window open and the work kept.
        QTest::newRow("close, Yes, save called off, stays") << true << true << int(A::Yes) << "" << false;
        QTest::newRow("clipboard, No drops the painting") << false << true << int(A::No) << "" << true;
        QTest::newRow("clipboard, Yes, save called off, stays") << false << true << int(A::Yes) << "" << false;
    }

    void unsavedWorkQuestion() {
        QFETCH(bool, close);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, goesOn);
        FormFixture f;
        f.form().show();
        f.ws().PictureLoaded = true;
        f.ws().PictureModified = modified;
        f.ws().Stroke(10, 20) = 1;
        QImage photo(80, 60, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QGuiApplication::clipboard()->setImage(photo);
        // The queued answer is used only if a question is asked.
        f.platform().answers.push_back(static_cast<platform::Answer>(answer));
        // The dialog handler stands in for the user in the save form: it types `saveAs` into its
        // line edit and accepts, or it rejects when the name is empty or no line edit is found.
        f.platform().dialogs.push_back([saveAs](QDialog& d) {
            auto* name = d.findChild<QLineEdit*>();
            if (saveAs.isEmpty() || !name) return int(QDialog::Rejected);
            name->setText(saveAs);
            return int(QDialog::Accepted);
        });
        // `close()` returns whether the window agreed to close, which must match `goesOn`.
        if (close) QCOMPARE(f.form().close(), goesOn);
        else f.form().loader().OpenFromClipboardMenuItem_Click();
        QCOMPARE(f.platform().messages.size(), modified ? 1 : 0);
        if (modified) {
            const platform::Message& asked = f.platform().messages.first();
            QCOMPARE(asked.title + "|" + asked.text, QStringLiteral("Warning - Not Saved|Do you want to save your work now?"));
            // Closing offers Cancel as well; opening from the clipboard offers only Yes and No.
            QVERIFY(asked.buttons == (close ? platform::Buttons::YesNoCancel : platform::Buttons::YesNo) && asked.icon == platform::Icon::None);
        }
        // The work's `kept.msk` exists only when a name was typed into the save form.
        QCOMPARE(QFileInfo::exists(f.picsFolder() + "/kept.msk"), !saveAs.isEmpty());
        // A clipboard open shows up as the loader's `kClipboardRequest` marker in place of a file
        // path.
        if (!close) QCOMPARE(f.form().loader().requestedPath() == PictureLoader::kClipboardRequest, goesOn);
        // When nothing goes on, the window stays shown, with the painting still unsaved and its
        // stroke untouched.
        if (!goesOn) QVERIFY(f.form().isVisible() && f.ws().PictureModified && f.ws().Stroke(10, 20) == 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
