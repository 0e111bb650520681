// The desktop's message boxes and file dialogs, built but never run modally.
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

#include "platform/QtPlatform.h"

class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxShowsTheWordsAsWritten() {
        const auto box = platform::MakeMessageBox(nullptr, {"Tips", "Press <Enter>\r\nthen & go", platform::Buttons::YesNo, platform::Icon::Exclamation});
        // The "\r\n" pair must come back as a single "\n", while "<Enter>" and "&" stay literal
        // because the box is set to plain text.
        QCOMPARE(box->windowTitle() + "|" + box->text(), QStringLiteral("Tips|Press <Enter>\nthen & go"));
        // The Exclamation icon is expected to show as Qt's Warning icon.
        QVERIFY(box->textFormat() == Qt::PlainText && box->icon() == QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    }

    void fileDialogListsDetails() {
        QFileDialog dialog(nullptr, "Open", QDir::tempPath());
        platform::PrepareFileDialog(dialog);
        // Detail view is required, while the native dialog must stay allowed.
        QVERIFY(dialog.viewMode() == QFileDialog::Detail && !dialog.testOption(QFileDialog::DontUseNativeDialog));
    }

    void filtersNameEachPatternOnce() {
        // The input alternates description and pattern. A description that already ends with its
        // pattern in brackets is kept unchanged.
        QCOMPARE(platform::QtFilters("JPEG Picture Format (*.jpg)|*.jpg|Bitmap Picture Format (*.bmp)|*.bmp"),
                 QStringList({"JPEG Picture Format (*.jpg)", "Bitmap Picture Format (*.bmp)"}));
        // Here the patterns are appended to the description in brackets, with the leading space
        // dropped and ";" turned into spaces.
        QCOMPARE(platform::QtFilters("Picture files (BMP, JPG, GIF)| *.BMP;*.JPG;*.GIF|All files (*.*)|*.*"),
                 QStringList({"Picture files (BMP, JPG, GIF) (*.BMP *.JPG *.GIF)", "All files (*.*)"}));
    }
};

QTEST_MAIN(QtPlatformTest)
#include "QtPlatform_test.moc"
