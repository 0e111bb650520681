// A photo given to a second start goes to the window open already.
#include <QtTest>
#include <atomic>
#include <unistd.h>
#include <thread>

#include "shell/HandOver.h"
#include "store/qt/SaveForm.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"

namespace {
// Hands `path` over from a second start running apart from this event loop.
bool HandFromSecondStart(const QString& name, const QString& path) {
    // Both flags are atomics because the worker thread writes them while this thread polls `done`;
    // `taken` holds what `handTo` returned, and `done` marks that the call has ended, whatever its
    // result.
    std::atomic<bool> done{false}, taken{false};
    // `handTo` runs on its own thread because the listening `HandOver` lives in this thread and
    // can only accept and read while the event loop below runs; calling it here directly would
    // leave nobody to answer.
    std::thread second([&] { taken = HandOver::handTo(name, path), done = true; });
    // `qWaitFor` keeps processing events until `done` is true or 10000 ms pass; `ended` is false
    // on a timeout.
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 10000);
    // The lambda holds the locals by reference, so the thread is always joined before they go,
    // even after a timeout.
    second.join();
    // True only when the call ended in time and reported the path as taken.
    return ended && taken;
}
} // namespace

class HandOverTest : public QObject {
    Q_OBJECT
private slots:
    void pathsArriveWhole() {
        // The process id in the name keeps test runs that overlap from reaching each other's
        // listener.
        const QString name = QStringLiteral("tintrolla-test-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(!HandOver::handTo(name, "/tmp/x.jpg"));  // nobody listens
        HandOver first;
        QVERIFY(first.listen(name));
        HandOver again;
        QVERIFY(!again.listen(name));  // one program takes them
        // The spy is made after `listen`; each `pictureHanded` emission is recorded with the path
        // as its first argument.
        QSignalSpy handed(&first, &HandOver::pictureHanded);
        // The second path holds a newline, a percent escape, a hash, spaces and a non-ASCII
        // letter, so any splitting or decoding on the way would fail the comparison below.
        for (const QString& path : {QStringLiteral("/tmp/Front Porch.jpg"), QStringLiteral("/tmp/a\nb %41 #1 é.bmp")}) {
            QVERIFY(HandFromSecondStart(name, path));
            // Exactly one emission per hand-over; `takeFirst` empties the spy again, so the next
            // path is counted from zero.
            QTRY_COMPARE(handed.size(), 1);
            QCOMPARE(handed.takeFirst().at(0).toString(), path);
        }
    }

    void theEndpointIsPrivateToTheSession() {
        QTemporaryDir root;
        const QString runtime = root.path() + "/run";
        QVERIFY(QDir().mkdir(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // WAYLAND_DISPLAY is set empty, so only DISPLAY is expected in the names compared below.
        EnvAt wayland("WAYLAND_DISPLAY", QString());
        // TMPDIR points at the temporary root, so the fallback folder is expected inside it.
        EnvAt tmp("TMPDIR", root.path());
        {
            EnvAt session("XDG_RUNTIME_DIR", runtime);
            EnvAt display("DISPLAY", ":1");
            QCOMPARE(HandOver::DefaultName(), runtime + "/au.com.moonfield.tintrolla-:1");
        }
        // No session folder: one of our own, made private.
        EnvAt session("XDG_RUNTIME_DIR", QString());
        EnvAt display("DISPLAY", ":2");
        // With no runtime folder, the folder expected is under TMPDIR and named with the user id;
        // for example, uid 1000 ends it in "-1000".
        const QString own = root.path() + QStringLiteral("/tintrolla-%1").arg(::getuid());
        QCOMPARE(HandOver::DefaultName(), own + "/au.com.moonfield.tintrolla-:2");
        // In Qt's flag layout, 0x0077 covers the group bits (0x0070) and the other bits (0x0007);
        // all of them must be clear.
        QCOMPARE(QFileInfo(own).permissions() & 0x0077, QFile::Permissions());
        HandOver server;
        QVERIFY(server.listen(HandOver::DefaultName()));
        // Made first by someone else, or left open: not used.
        QFile::setPermissions(own, QFile::Permissions(0x7777));
        QCOMPARE(HandOver::DefaultName(), QString());
        QVERIFY(!HandOver::handTo(HandOver::DefaultName(), "/tmp/x.jpg"));
    }

    void theWindowOpensWhatItIsHanded() {
        // With `started` false the picture is handed before `startup`, which must still open it;
        // with true it goes to a window already running.
        for (const bool started : {false, true}) {
            FormFixture f(started);
            QVERIFY(PutPicture(f.picsFolder() + "/porch.jpg", qRgb(200, 120, 40), "JPG"));
            f.form().TakeHandedPicture(f.picsFolder() + "/porch.jpg");
            if (!started) f.startup();
            QCOMPARE(f.form().loader().requestedPath(), f.picsFolder() + "/porch.jpg");
            QCOMPARE(f.form().browser().files().selectedName(), QString("porch.jpg"));
        }
    }

    void unsavedWorkIsAskedAboutAfterTheHandOver_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");     // the handed photo is requested
        QTest::addColumn<bool>("saved");      // the work's files are written
        QTest::newRow("No: the work goes") << int(platform::Answer::No) << true << false;
        QTest::newRow("Yes: saved, then opened") << int(platform::Answer::Yes) << true << true;
        QTest::newRow("Cancel: the work stays") << int(platform::Answer::Cancel) << false << false;
    }
    void unsavedWorkIsAskedAboutAfterTheHandOver() {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        FormFixture f;
        QVERIFY(PutPicture(f.picsFolder() + "/house.bmp", qRgb(40, 90, 200)) && f.click("house.bmp") && f.loaded());
        QVERIFY(PutPicture(f.picsFolder() + "/porch.jpg", qRgb(200, 120, 40), "JPG"));
        // The open picture counts as unsaved, so the hand-over must ask before replacing it.
        f.ws().PictureModified = true;
        const QString house = f.form().loader().requestedPath();

        const QString name = QStringLiteral("tintrolla-test-unsaved-%1").arg(QCoreApplication::applicationPid());
        HandOver server;
        QVERIFY(server.listen(name));
        // The path reaches the window the same way as in the program: through the signal into
        // `TakeHandedPicture`.
        QObject::connect(&server, &HandOver::pictureHanded, &f.form(), &TintrollaForm::TakeHandedPicture);
        // A real question runs the event loop while it waits: the hand-over's
        // socket ends meanwhile.
        f.platform().whileAsking = [](const platform::Message&) { QTest::qWait(200); };
        f.platform().answers.push_back(platform::Answer(answer));
        if (saved) f.saveAs("kept", false);
        QVERIFY(HandFromSecondStart(name, f.picsFolder() + "/porch.jpg"));
        // Only one question may come, although the waiting inside it runs the event loop while the
        // connection is closing.
        QTRY_COMPARE(f.platform().messages.size(), 1);
        QCOMPARE(f.platform().messages[0].title, QString("Warning - Not Saved"));
        QCOMPARE(f.platform().messages[0].buttons, platform::Buttons::YesNoCancel);
        // A short wait lets a late second delivery arrive before the counts and paths are checked.
        QTest::qWait(50);
        // On Cancel the requested path stays the house's.
        QCOMPARE(f.form().loader().requestedPath(), opened ? f.picsFolder() + "/porch.jpg" : house);
        QCOMPARE(f.ws().PictureModified, !opened);
        QCOMPARE(QFileInfo::exists(f.picsFolder() + "/kept.msk"), saved);
        QCOMPARE(f.platform().messages.size(), 1);  // asked once
    }
};

QTEST_MAIN(HandOverTest)
#include "handover_test.moc"
