// The picture browser on a Linux desktop: the desktop shortcut without a
// desktop folder, and a file list that follows what other programs change.
#include <QtTest>

#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"

class BrowserTest : public QObject {
    Q_OBJECT
private slots:
    void desktopFallsBackToHome() {
        // Desktop folder, home folder, what the folder list shows (empty: it stays at PICS).
        const struct { bool desktop, home; const char* shown; } rows[] = {
            {true, true, "/Desktop"}, {false, true, ""}, {false, false, nullptr}};
        for (const auto& row : rows) {
            QTemporaryDir dir;
            const QString home = dir.path() + "/anna";
            if (row.home) QVERIFY(QDir().mkpath(home));
            if (row.desktop) QVERIFY(QDir().mkpath(home + "/Desktop"));
            FormFixture f;
            // HOME and the user-dirs file are read where the test points them.
            const EnvAt atHome("HOME", home), noConfig("XDG_CONFIG_HOME", QString());
            f.form().browser().ShowDesktopFolder();
            QCOMPARE(f.form().browser().folders().path(), row.shown ? home + row.shown : f.picsFolder());
            QCOMPARE(f.platform().messages.size(), row.shown ? 0 : 1);
            if (!row.shown)
                QCOMPARE(f.platform().messages[0].title + "|" + f.platform().messages[0].text,
                         "Warning - Shortcut to Desktop|Can't find Windows Desktop.\r\n" + home + "/Desktop/");
        }
    }

    void fileListFollowsTheFolder() {
        FormFixture f;
        const QString pics = f.picsFolder();
        QVERIFY(PutPicture(pics + "/front.bmp", qRgb(200, 40, 30)) && PutPicture(pics + "/old.jpg", qRgb(30, 60, 190)));
        QVERIFY(f.click("front.bmp") && f.loaded());
        f.ws().Stroke(10, 10) = 1;
        f.ws().PictureModified = true;

        // Another program copies a picture in, drops a non-picture beside it
        // and removes one: the list follows, the open work and its choice stay.
        // A work's full-size photo (its fifth file) is no picture of the list.
        QVERIFY(PutPicture(pics + "/garden.gif.bmp", qRgb(20, 180, 40)));
        QVERIFY(PutFile(pics + "/notes.txt", "x") && PutFile(pics + "/front.bmf", "x"));
        QTRY_COMPARE(f.form().browser().files().entries(), QStringList({"front.bmp", "garden.gif.bmp", "old.jpg"}));
        QVERIFY(QFile::remove(pics + "/old.jpg"));
        QTRY_COMPARE(f.form().browser().files().entries(), QStringList({"front.bmp", "garden.gif.bmp"}));
        QCOMPARE(f.form().browser().files().selectedName(), QString("front.bmp"));
        QVERIFY(f.ws().PictureLoaded && f.ws().PictureModified && f.ws().Stroke(10, 10) == 1);
        QCOMPARE(f.form().loader().currentPath(), f.form().loader().requestedPath());
        QVERIFY(f.platform().messages.isEmpty());

        // The chosen picture itself removed: nothing is chosen, the work stays.
        QVERIFY(QFile::remove(pics + "/front.bmp"));
        QTRY_COMPARE(f.form().browser().files().entries(), QStringList({"garden.gif.bmp"}));
        QVERIFY(f.form().browser().files().selectedName().isEmpty() && f.ws().PictureLoaded && f.ws().Stroke(10, 10) == 1);
    }

    // The list cuts long names: each whole name is its tooltip, in a list
    // read afresh and in one that followed the folder.
    void wholeNamesAreTooltips() {
        FormFixture f;
        const QString pics = f.picsFolder();
        const QString longName = "Sample House - Painted with the Autumn Scheme.bmp";
        QVERIFY(PutPicture(pics + "/" + longName, qRgb(200, 40, 30)));
        f.form().browser().rereadFileList();
        QVERIFY(PutPicture(pics + "/porch.jpg", qRgb(30, 60, 190)));
        QTRY_COMPARE(f.form().browser().files().entries(), QStringList({"porch.jpg", longName}));
        const FileListBox& files = f.form().browser().files();
        for (int i = 0; i < files.count(); ++i) QCOMPARE(files.item(i)->toolTip(), files.item(i)->text());
    }

    // A window the user may resize (Zoom to Fit) gives the browser the room
    // the picture leaves beside it, up to twice its width; fixed zooms keep it.
    void browserWidensWithAResizableWindow() {
        FormFixture f;
        QWidget* list = f.form().findChild<QWidget*>("File1");
        QWidget* view = f.form().findChild<QWidget*>("Picture1");
        f.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
        const int base = list->width(), pictureLeft = view->x();
        f.form().ZoomMenuItem_Click(0);
        f.form().resize(f.form().size() + QSize(300, 0));  // wider, not taller: the picture stays 1x
        QTRY_COMPARE(list->width(), base + pictureLeft);
        QVERIFY(list->geometry().right() < view->geometry().left());
        f.form().ZoomMenuItem_Click(1);
        QCOMPARE(list->width(), base);
    }

    void namesDifferingInCaseOpenTheirOwnFile() {
        FormFixture f;
        for (const char* name : {"House.bmp", "house.BMP"}) {
            QVERIFY(PutPicture(f.picsFolder() + "/" + name, qRgb(200, 40, 30)));
        }
        for (const QString name : {"house.BMP", "House.bmp"}) {
            QVERIFY(f.form().browser().OpenPictureFile(f.picsFolder() + "/" + name));
            QCOMPARE(f.form().loader().requestedPath(), f.picsFolder() + "/" + name);
        }
    }
};

QTEST_MAIN(BrowserTest)
#include "browser_test.moc"
