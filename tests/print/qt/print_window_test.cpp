// Printing from the window: the printer dialog through the platform layer, the
// blended view on paper and the view on screen kept, the hourglass, failures
// told, no print of a picture still loading; the sheet drawn in twips.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "print/qt/PdfReadBack.h"
#include "print/qt/SheetPrinter.h"
#include "support/FormFixture.h"

using namespace painttest;
using namespace print;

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

// A picture nobody could mistake for another: left half red, right half blue, one green row.
QImage WorkPicture() {
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) image.setPixel(x, y, y == 7 ? qRgb(0, 200, 0) : x < 200 ? qRgb(210, 20, 30) : qRgb(20, 30, 220));
    return image;
}

} // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT
private slots:
    void printing_data() {
        QTest::addColumn<bool>("blend");
        QTest::addColumn<bool>("allBoxes");
        QTest::addColumn<QString>("printer");   // how the printer dialog and the printer answer
        QTest::addColumn<bool>("loading");      // a load still under way
        QTest::newRow("blend off") << false << false << "prints" << false;
        QTest::newRow("blend on") << true << false << "prints" << false;
        QTest::newRow("every box, two pages") << true << true << "prints" << false;
        QTest::newRow("cancelled") << false << false << "cancelled" << false;
        QTest::newRow("printer fails") << false << false << "fails" << false;
        QTest::newRow("while loading") << false << false << "prints" << true;
    }
    void printing() {
        QFETCH(bool, blend);
        QFETCH(bool, allBoxes);
        QFETCH(QString, printer);
        QFETCH(bool, loading);
        const int pages = printer != "prints" || loading ? 0 : allBoxes ? 2 : 1;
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

        const QString path = f.programFolder() + (printer == "fails" ? "/no such folder/sheet.pdf" : "/sheet.pdf");
        f.platform().preparePrinter = [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::Letter));
        };
        f.platform().printers.push_back(printer != "cancelled");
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
        QCOMPARE(f.titles(), printer == "fails" ? QStringList{"Warning - Print"} : QStringList());
        if (printer == "fails") QVERIFY(f.platform().messages[0].text.startsWith(QStringLiteral("Unable to print the Paint Choice sheet.\r\n")));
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

    // Drawn at 300 dpi: the picture, its shadow and its frame where their
    // twips put them on each paper, the pen half a point wide.
    void sheetInTwips_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("right");    // the picture's right and bottom edges, in twips
        QTest::addColumn<double>("bottom");
        QTest::newRow("Letter") << int(QPageSize::Letter) << 8878.4 << 6853.7;
        QTest::newRow("A4") << int(QPageSize::A4) << 8657.6 << 6688.3;
    }
    void sheetInTwips() {
        QFETCH(int, size);
        QFETCH(double, right);
        QFETCH(double, bottom);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(size)));
        QImage paper(2000, 1600, QImage::Format_RGB32);
        paper.setDotsPerMeterX(11811), paper.setDotsPerMeterY(11811);   // 300 dpi
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.setFont(SheetFace(painter));
        const SheetContent content{"front", "6 March 2026", StartupColorBoxes()};
        DrawPaintChoiceSheet(painter, LayoutPaintChoiceSheet(content, SheetPageOf(printer), SheetFontOn(painter.font(), paper)), WorkPicture(), {});
        painter.end();
        auto at = [&paper](double x, double y) { return paper.pixel(int(x * 300 / 1440), int(y * 300 / 1440)); };
        const double middle = (800 + bottom) / 2, row7 = 800 + 7.5 * (bottom - 800) / 300;
        QVERIFY(at(860, middle) == qRgb(210, 20, 30) && at(right - 60, middle) == qRgb(20, 30, 220));
        QVERIFY(qGreen(at(2000, row7)) > 150 && qRed(at(2000, row7)) < 60);   // the one green row, smoothed
        QVERIFY(at(740, middle) == qRgb(255, 255, 255) && at(right + 150, middle) == qRgb(255, 255, 255));
        QVERIFY(at(right + 50, middle) == qRgb(0xA0, 0xA0, 0xA0) && at(2000, bottom + 50) == qRgb(0xA0, 0xA0, 0xA0));
        int black = 0;
        for (int x = 150; x < 185; ++x) black += paper.pixel(x, 600) == qRgb(0, 0, 0);
        QVERIFY2(black == 2 || black == 3, qPrintable(QString::number(black)));   // 10 twips at 300 dpi
    }
};

QTEST_MAIN(PrintWindowTest)
#include "print_window_test.moc"
