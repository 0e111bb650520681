// Printing from the window: the printer dialog through the platform layer, the
// blended view on paper and the view on screen kept, the hourglass, failures
// told, no print of a picture still loading, and what the sheet is given.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QtTest>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "print/qt/PdfReadBack.h"
#include "support/FormFixture.h"

using namespace painttest;

namespace {

// A sunlit wall with a blue door, its left part painted with box 2 and its
// right part with box 5 (and every other box in use when asked), drawn plain.
void PaintedDoor(FormFixture& f, bool allBoxes = false) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(300, std::string(400, 'Y')));
    DrawPhoto(ws, Art(40, std::string(60, 'B')), 100, 100);
    DrawMask(ws, Art(40, std::string(30, '1')), 2, 100, 100);
    DrawMask(ws, Art(40, std::string(30, '2')), 5, 130, 100);
    for (int i = 1; i <= kColorBoxCount; ++i)
        if (allBoxes || i == 2 || i == 5) {
            ws.Boxes[size_t(i)].color = HSLcolor::JoinColor(20 * i, 100, 200 - 10 * i);
            ws.Boxes[size_t(i)].reference = Swatch('B');
        }
    ws.StrokeNumber = 2;
    f.form().engine().RepaintColor(2);
    f.form().engine().RepaintColor(5);
    ws.PictureLoaded = true;
    f.form().CurrentPicturePath = f.picsFolder() + QStringLiteral("/front.bmp");
}

// The cursor shapes a widget is given, in order.
class CursorWatch : public QObject {
public:
    explicit CursorWatch(QWidget* widget) { widget->installEventFilter(this); }
    QList<Qt::CursorShape> shapes;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::CursorChange) shapes.append(static_cast<QWidget*>(watched)->cursor().shape());
        return false;
    }
};

} // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT
private slots:
    void printing_data() {
        QTest::addColumn<bool>("blend");
        QTest::addColumn<bool>("accept");       // the printer dialog's answer
        QTest::addColumn<QString>("file");      // the PDF printed to
        QTest::addColumn<bool>("allBoxes");
        QTest::addColumn<bool>("loading");      // a load still under way
        QTest::addColumn<int>("pages");         // 0: no file written
        QTest::addColumn<QString>("said");
        QTest::newRow("blend off") << false << true << "sheet.pdf" << false << false << 1 << "";
        QTest::newRow("blend on") << true << true << "sheet.pdf" << false << false << 1 << "";
        QTest::newRow("every box, two pages") << true << true << "sheet.pdf" << true << false << 2 << "";
        QTest::newRow("cancelled") << false << false << "sheet.pdf" << false << false << 0 << "";
        QTest::newRow("printer fails") << false << true << "no such folder/sheet.pdf" << false << false << 0 << "Warning - Print";
        QTest::newRow("while loading") << false << true << "sheet.pdf" << false << true << 0 << "";
    }
    void printing() {
        QFETCH(bool, blend);
        QFETCH(bool, accept);
        QFETCH(QString, file);
        QFETCH(bool, allBoxes);
        QFETCH(bool, loading);
        QFETCH(int, pages);
        QFETCH(QString, said);
        FormFixture f;
        PaintedDoor(f, allBoxes);
        f.form().BlendEdgesCheckbox->setChecked(blend);
        f.form().BlendEdgesCheckbox_Click();
        f.form().engine().RenderEdges(2);
        const Picture blended = f.ws().Picture1;
        // On a blended screen a pixel that any edge pass would redraw: what
        // is shown is printed as it is.
        if (blend) f.ws().Picture1.setPixel(129, 120, 0x00FF00);
        else f.form().engine().RenderEdges(1);
        f.form().RefreshPicture();
        const Picture shown = f.ws().Picture1;
        QVERIFY(blend || blended != shown);
        f.ws().LoadingPicture = loading;

        const QString path = f.programFolder() + '/' + file;
        f.platform().preparePrinter = [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::Letter));
        };
        f.platform().printers.push_back(accept);
        CursorWatch form(&f.form()), picture(f.form().Picture1);
        f.form().PrintMenuItem_Click();

        QCOMPARE(f.platform().printerRequests, loading ? 0 : 1);
        if (!loading) QCOMPARE(f.platform().printerFlags, QList<int>({0x10000C}));
        const printtest::PdfContent pdf = printtest::ReadPdf(path);
        QCOMPARE(pdf.pages, pages);
        if (pages) {
            QCOMPARE(pdf.images.size(), 1);
            QCOMPARE(pdf.images[0], ToQImage(blend ? shown : blended));
            // The hourglass came and went.
            QVERIFY(form.shapes.contains(Qt::WaitCursor) && picture.shapes.contains(Qt::WaitCursor));
        }
        QCOMPARE(f.platform().messages.isEmpty() ? QString() : f.platform().messages[0].title, said);
        if (!said.isEmpty())
            QVERIFY(f.platform().messages[0].text.startsWith(QStringLiteral("Unable to print the Paint Choice sheet.\r\n")));
        QCOMPARE(f.ws().Picture1, shown);
        QCOMPARE(f.form().Picture1->image(), ToQImage(shown));
        QCOMPARE(f.form().cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.form().Picture1->cursor().shape() != Qt::WaitCursor);
    }

    void menuItemAndToolbarButtonPrintOnceAPictureIsOpen() {
        FormFixture f;
        f.form().PrintMenuItem_Click();
        QCOMPARE(f.platform().printerRequests, 0);
        PaintedDoor(f);
        f.form().updateMenus();  // as opening the File menu does
        f.form().menuItems.value(QStringLiteral("PrintMenuItem"))->trigger();
        f.form().setToolbarButtonEnabled(QStringLiteral("Print"), true);
        f.form().toolbarButtons.value(QStringLiteral("Print"))->trigger();
        QCOMPARE(f.platform().printerRequests, 2);
    }

    void aClipboardPictureWithARenamedBoxAndTheDay() {
        FormFixture f;
        QImage photo(80, 60, QImage::Format_RGB32);
        photo.fill(qRgb(200, 180, 40));
        QGuiApplication::clipboard()->setImage(photo);
        f.form().OpenFromClipboardMenuItem_Click();
        QVERIFY(f.loaded());
        f.form().PictureColor_MouseUp(3, kRightButton);
        f.form().ColorNameBox->setText(QStringLiteral("Porch Rail"));
        f.form().commitRename();
        f.form().Today = [] { return QDate(1999, 12, 31); };

        const print::SheetContent content = f.form().paintChoiceContent();
        QCOMPARE(QString::fromStdString(content.pictureName), QStringLiteral("From Clipboard"));
        QCOMPARE(QString::fromStdString(content.date), QLocale().toString(QDate(1999, 12, 31), QLocale::LongFormat));
        QCOMPARE(content.boxes[3].name, std::string("Porch Rail"));
    }
};

QTEST_MAIN(PrintWindowTest)
#include "print_window_test.moc"
