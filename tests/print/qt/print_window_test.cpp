// Printing from the window: the printer dialog through the platform layer, the
// blended view on paper and the view on screen kept, failures told, no print
// of a picture still loading; the sheet drawn in twips.
#include <QCheckBox>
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
// right part with box 5, drawn plain.
void PaintedDoor(FormFixture& f) {
    Workspace& ws = f.ws();
    DrawPhoto(ws, Art(300, std::string(400, 'Y')));
    DrawPhoto(ws, Art(40, std::string(60, 'B')), 100, 100);
    DrawMask(ws, Art(40, std::string(30, '1')), 2, 100, 100);
    DrawMask(ws, Art(40, std::string(30, '2')), 5, 130, 100);
    for (const int i : {2, 5}) ws.Boxes[size_t(i)] = {"", HSLcolor::JoinColor(20 * i, 100, 200 - 10 * i), Swatch('B')};
    ws.StrokeNumber = 2;
    f.form().engine().RepaintColor(2);
    f.form().engine().RepaintColor(5);
    ws.PictureLoaded = true;
    f.form().loader().currentPath() = f.picsFolder() + QStringLiteral("/front.bmp");
}

// Left half red, right half blue.
QImage WorkPicture() {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(qRgb(20, 30, 220));
    QPainter(&image).fillRect(0, 0, 200, 300, QColor(210, 20, 30));
    return image;
}

} // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT
private slots:
    void printing_data() {
        QTest::addColumn<bool>("blend");
        QTest::addColumn<QString>("printer");   // how the printer answers
        QTest::addColumn<bool>("loading");      // a load still under way
        QTest::newRow("blend off") << false << "prints" << false;
        QTest::newRow("blend on") << true << "prints" << false;
        QTest::newRow("printer fails") << false << "fails" << false;
        QTest::newRow("while loading") << false << "prints" << true;
    }
    void printing() {
        QFETCH(bool, blend);
        QFETCH(QString, printer);
        QFETCH(bool, loading);
        const int pages = printer != "prints" || loading ? 0 : 1;
        FormFixture f;
        PaintedDoor(f);
        if (QCheckBox* box = f.form().findChild<QCheckBox*>("BlendEdgesCheckbox"); box->isChecked() != blend) box->click();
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
        f.platform().printers.push_back(true);
        f.form().printout().PrintMenuItem_Click();

        QCOMPARE(f.platform().printerRequests, loading ? 0 : 1);
        if (!loading) QCOMPARE(f.platform().printerFlags, QList<int>({0x10000C}));
        const printtest::PdfContent pdf = printtest::ReadPdf(path);
        QCOMPARE(pdf.pages, pages);
        if (pages) QCOMPARE(pdf.images, QList<QImage>{ToQImage(blend ? shown : blended)});
        QCOMPARE(f.titles(), printer == "fails" ? QStringList{"Warning - Print"} : QStringList());
        if (printer == "fails") QVERIFY(f.platform().messages[0].text.startsWith(QStringLiteral("Unable to print the Paint Choice sheet.\r\n")));
        QCOMPARE(f.ws().Picture1, shown);
        QCOMPARE(f.form().pictureView().image(), ToQImage(shown));
        QCOMPARE(f.form().cursor().shape(), Qt::ArrowCursor);
    }

    // Drawn at 300 dpi: the picture and its shadow where their twips put
    // them on Letter paper.
    void sheetInTwips() {
        const double right = 8878.4, bottom = 6853.7;   // the picture's right and bottom edges, in twips
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        QImage paper(2000, 1600, QImage::Format_RGB32);
        paper.setDotsPerMeterX(11811), paper.setDotsPerMeterY(11811);   // 300 dpi
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.setFont(SheetFace(painter));
        const SheetContent content{"front", "6 March 2026", StartupColorBoxes()};
        DrawPaintChoiceSheet(painter, LayoutPaintChoiceSheet(content, SheetPageOf(printer), SheetFontOn(painter.font(), paper)), WorkPicture(), {});
        painter.end();
        auto at = [&paper](double x, double y) { return paper.pixel(int(x * 300 / 1440), int(y * 300 / 1440)); };
        const double middle = (800 + bottom) / 2;
        QVERIFY(at(860, middle) == qRgb(210, 20, 30) && at(right - 60, middle) == qRgb(20, 30, 220));
        QVERIFY(at(740, middle) == qRgb(255, 255, 255) && at(right + 150, middle) == qRgb(255, 255, 255));
        QVERIFY(at(right + 50, middle) == qRgb(0xA0, 0xA0, 0xA0) && at(2000, bottom + 50) == qRgb(0xA0, 0xA0, 0xA0));
    }

    // A card paint's name and code are drawn on the writing line of its box,
    // and nothing is drawn there for a box without one.
    void cardPaintOnItsLine() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        for (const bool card : {true, false}) {
            QImage paper(2550, 3300, QImage::Format_RGB32);
            paper.setDotsPerMeterX(11811), paper.setDotsPerMeterY(11811);   // 300 dpi
            paper.fill(Qt::white);
            QPainter painter(&paper);
            painter.setFont(SheetFace(painter));
            SheetContent content{"front", "6 March 2026", StartupColorBoxes()};
            content.boxes[3] = {"Upper Wall", 0xE0E8F0, 0x808080, {}};
            if (card) content.boxes[3].paint = {"Natural White", "SW 7008", "Sherwin"};
            const SheetFont font = SheetFontOn(painter.font(), paper);
            const PaintChoiceSheet sheet = LayoutPaintChoiceSheet(content, SheetPageOf(printer), font);
            DrawPaintChoiceSheet(painter, sheet, WorkPicture(), {});
            painter.end();
            const SheetRow& row = sheet.rows.at(0);
            int inked = 0;
            // Below the name's line, above the writing line.
            QVERIFY(row.paint.y >= row.name.y + font.lineHeight);
            for (int y = int(row.paint.y * 300 / 1440); y < int((row.writingLine.y1 - 30) * 300 / 1440); ++y)
                for (int x = int(5400 * 300 / 1440); x < int(10000 * 300 / 1440); ++x) inked += qGray(paper.pixel(x, y)) < 128;
            QCOMPARE(inked > 50, card);
        }
    }
};

QTEST_MAIN(PrintWindowTest)
#include "print_window_test.moc"
