// The main window: the start-up sequence, the questions asked before
// unsaved work goes, a click on its bare face.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "support/FormFixture.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startupArmsThePoll();
    void closeQuestion_data();
    void closeQuestion();
    void clipboardOpenAsksToSave_data();
    void clipboardOpenAsksToSave();
    void bareWindowClickEndsPickupAndSetReference();
};

void MainWindowTest::startupArmsThePoll() {
    FormFixture f(false);
    QCOMPARE(f.form().StartupTimer->interval(), 500);
    QVERIFY(f.form().StartupTimer->isActive() && !f.form().BackgroundTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(f.form().startupDone(), 5000);
    QVERIFY(!f.form().StartupTimer->isActive() && f.form().BackgroundTimer->isActive());
    QCOMPARE(f.form().BackgroundTimer->interval(), 100);
}

void MainWindowTest::closeQuestion_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");   // the name typed into the save form; empty = cancelled
    QTest::addColumn<bool>("closes");
    QTest::newRow("unmodified, nothing asked") << false << 0 << "" << true;
    QTest::newRow("Cancel keeps the window") << true << int(platform::Answer::Cancel) << "" << false;
    QTest::newRow("No closes") << true << int(platform::Answer::No) << "" << true;
    QTest::newRow("Yes saves, then closes") << true << int(platform::Answer::Yes) << "kept" << true;
    QTest::newRow("Yes, save called off, stays") << true << int(platform::Answer::Yes) << "" << false;
}

void MainWindowTest::closeQuestion() {
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    FormFixture f;
    f.form().show();
    f.ws().PictureLoaded = true;
    f.ws().PictureModified = modified;
    f.ws().Stroke(10, 20) = 1;
    f.platform().answers.push_back(static_cast<platform::Answer>(answer));
    f.platform().dialogs.push_back([saveAs](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>();
        if (saveAs.isEmpty() || !name) return int(QDialog::Rejected);
        name->setText(saveAs);
        return int(QDialog::Accepted);
    });
    QCOMPARE(f.form().close(), closes);
    QCOMPARE(f.platform().messages.size(), modified ? 1 : 0);
    if (modified) {
        const platform::Message& asked = f.platform().messages.first();
        QCOMPARE(asked.title, QStringLiteral("Warning - Not Saved"));
        QCOMPARE(asked.text, QStringLiteral("Do you want to save your work now?"));
        QCOMPARE(asked.buttons, platform::Buttons::YesNoCancel);
        QCOMPARE(asked.icon, platform::Icon::None);
    }
    QCOMPARE(QFileInfo::exists(f.picsFolder() + "/kept.msk"), !saveAs.isEmpty());
    if (!closes) QVERIFY(f.form().isVisible() && f.ws().PictureModified && f.ws().Stroke(10, 20) == 1);
}

void MainWindowTest::clipboardOpenAsksToSave_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("opens");
    QTest::newRow("No drops the painting") << int(platform::Answer::No) << "" << true;
    QTest::newRow("Yes saves it first") << int(platform::Answer::Yes) << "kept" << true;
    QTest::newRow("Yes, save called off, stays") << int(platform::Answer::Yes) << "" << false;
}

void MainWindowTest::clipboardOpenAsksToSave() {
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, opens);
    FormFixture f;
    f.ws().PictureLoaded = true;
    f.ws().PictureModified = true;
    f.ws().Stroke(10, 20) = 1;
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(photo);
    f.platform().answers.push_back(static_cast<platform::Answer>(answer));
    f.platform().dialogs.push_back([saveAs](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>();
        if (saveAs.isEmpty() || !name) return int(QDialog::Rejected);
        name->setText(saveAs);
        return int(QDialog::Accepted);
    });
    f.form().OpenFromClipboardMenuItem_Click();
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages.first().title, QStringLiteral("Warning - Not Saved"));
    QCOMPARE(f.form().RequestedPicturePath == TintrollaForm::kClipboardRequest, opens);
    QCOMPARE(f.ws().PictureModified, !opens);
    QCOMPARE(QFileInfo::exists(f.picsFolder() + "/kept.msk"), !saveAs.isEmpty());
}

void MainWindowTest::bareWindowClickEndsPickupAndSetReference() {
    FormFixture f;
    f.form().show();
    f.ws().Boxes[1].color = 0x0000FF;
    f.ws().PickupLabelVisible = true;
    f.ws().SetReferenceMode = true;
    f.ws().Cursor = PictureCursor::Pickup;
    QTest::mouseClick(f.form().client, Qt::LeftButton, {}, QPoint(660, 360));  // away from every control
    QVERIFY(!f.ws().PickupLabelVisible && !f.ws().SetReferenceMode);
    QCOMPARE(f.ws().Cursor, PictureCursor::WideRoller);
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
