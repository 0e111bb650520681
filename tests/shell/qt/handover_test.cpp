// A photo given to a second start goes to the window open already.
#include <QtTest>
#include <atomic>
#include <thread>

#include "shell/HandOver.h"
#include "store/qt/BrowserLists.h"
#include "support/FormFixture.h"

class HandOverTest : public QObject {
    Q_OBJECT
private slots:
    void pathsArriveWhole() {
        const QString name = QStringLiteral("tintrolla-test-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(!HandOver::handTo(name, "/tmp/x.jpg"));  // nobody listens
        HandOver first;
        QVERIFY(first.listen(name));
        HandOver again;
        QVERIFY(!again.listen(name));  // one program takes them
        QSignalSpy handed(&first, &HandOver::pictureHanded);
        for (const QString& path : {QStringLiteral("/tmp/Front Porch.jpg"), QStringLiteral("/tmp/a\nb %41 #1 é.bmp")}) {
            // The second start runs apart from the first one's event loop, as it would.
            std::atomic<bool> done{false}, taken{false};
            std::thread second([&] { taken = HandOver::handTo(name, path), done = true; });
            const bool ended = QTest::qWaitFor([&] { return done.load(); }, 10000);
            second.join();
            QVERIFY(ended && taken);
            QTRY_COMPARE(handed.size(), 1);
            QCOMPARE(handed.takeFirst().at(0).toString(), path);
        }
    }

    void theWindowOpensWhatItIsHanded() {
        for (const bool started : {false, true}) {
            FormFixture f(started);
            QVERIFY(PutPicture(f.picsFolder() + "/porch.jpg", qRgb(200, 120, 40), "JPG"));
            f.form().TakeHandedPicture(f.picsFolder() + "/porch.jpg");
            if (!started) f.startup();
            QCOMPARE(f.form().loader().requestedPath(), f.picsFolder() + "/porch.jpg");
            QCOMPARE(f.form().browser().files().selectedName(), QString("porch.jpg"));
        }
    }
};

QTEST_MAIN(HandOverTest)
#include "handover_test.moc"
