// The window on screens of several sizes: a zoom that would outgrow the
// screen is not offered, Fit fits the free area, and a move to a smaller
// screen gives way.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "paint/qt/PictureView.h"
#include "support/FormFixture.h"
#include "support/OffscreenScreens.h"

namespace {
// A full HD screen, a laptop's 1366 x 768, and the same laptop at a scale
// factor of 2 (683 x 384 logical pixels), side by side.
const QList<QRect> kScreens = {{0, 0, 1920, 1080}, {1920, 0, 1366, 768}, {3286, 0, 683, 384}};

void ShowOn(TintrollaForm& form, int screen) {
    form.setScreen(QGuiApplication::screens().at(screen));
    form.move(kScreens[screen].topLeft());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

bool Offered(TintrollaForm& form, int factor) {
    form.updateMenus();
    return form.menuItem(QStringLiteral("Zoom%1MenuItem").arg(factor))->isEnabled();
}

// The whole window, and every control in it, on the screen's free area.
bool AllOnScreen(TintrollaForm& form) {
    const QRect area = form.screen()->availableGeometry();
    if (!area.contains(form.frameGeometry())) return false;
    const QWidget* client = form.centralWidget();
    for (const QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !client->rect().contains(w->geometry())) return false;
    return true;
}
} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void zoomsOfferedOnEachScreen_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<bool>>("offered");   // 1x, 2x, 3x
        QTest::newRow("1920 x 1080") << 0 << QList<bool>{true, true, true};
        QTest::newRow("1366 x 768: 3x would be 994 high") << 1 << QList<bool>{true, true, false};
        QTest::newRow("1366 x 768 at scale 2: even 1x too high") << 2 << QList<bool>{false, false, false};
    }
    void zoomsOfferedOnEachScreen() {
        QFETCH(int, screen);
        QFETCH(QList<bool>, offered);
        FormFixture f;
        ShowOn(f.form(), screen);
        QCOMPARE((QList<bool>{Offered(f.form(), 1), Offered(f.form(), 2), Offered(f.form(), 3)}), offered);
        // The window starts at the largest zoom it may have, up to 1x, and fits.
        QCOMPARE(f.form().zoomFactor(), offered[0] ? 1 : 0);
        QVERIFY(AllOnScreen(f.form()));
        // A zoom asked for by its shortcut that would not fit gives Fit.
        f.form().ZoomMenuItem_Click(3);
        QCOMPARE(f.form().zoomFactor(), offered[2] ? 3 : 0);
        QVERIFY(AllOnScreen(f.form()));
    }

    void movingToASmallerScreenGivesWay() {
        FormFixture f;
        ShowOn(f.form(), 0);
        f.form().ZoomMenuItem_Click(3);
        QCOMPARE(f.form().zoomFactor(), 3);
        const struct { int screen, zoom; } moves[] = {{1, 2}, {2, 0}, {0, 0}};
        for (const auto& move : moves) {
            f.form().windowHandle()->setScreen(QGuiApplication::screens().at(move.screen));
            f.form().move(kScreens[move.screen].topLeft());
            QTRY_COMPARE(f.form().zoomFactor(), move.zoom);
            QVERIFY2(AllOnScreen(f.form()), qPrintable(QString::number(move.screen)));
        }
    }

    void fitFillsNoMoreThanTheFreeArea() {
        FormFixture f;
        ShowOn(f.form(), 2);
        QCOMPARE(f.form().zoomFactor(), 0);
        f.form().resize(2000, 2000);
        f.form().ZoomMenuItem_Click(0);
        QVERIFY(AllOnScreen(f.form()));
        // The picture shrinks below 1x to fit, keeping its shape.
        const double scale = f.form().pictureView().scale();
        QVERIFY2(scale < 1.0 && scale >= 0.5, qPrintable(QString::number(scale)));
    }
};

OFFSCREEN_SCREENS_MAIN(ScreenFitTest, kScreens)
#include "screen_fit_test.moc"
