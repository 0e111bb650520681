// Printing from the window: the printer dialog through the platform layer, the
// blended view on paper and the view on screen kept, the hourglass, failures
// told, no print of a picture still loading, and what the sheet is given; the
// sheet drawn on a recording, every box, line, picture and text at its twips
// whatever the device's resolution and the face's measures.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QtTest>

#include "paint/PhotoArt.h"
#include "paint/qt/PictureView.h"
#include "print/qt/PdfReadBack.h"
#include "print/qt/SheetPrinter.h"
#include "print/qt/SheetRecorder.h"
#include "support/FormFixture.h"

using namespace painttest;
using namespace print;
using printtest::Drawn;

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

SheetContent Content(std::initializer_list<int> used) {
    SheetContent c{"front", "6 March 2026", StartupColorBoxes()};
    for (int i = 1; i <= kColorBoxCount; ++i) c.boxes[static_cast<size_t>(i)].color = 0x2040C0 + i;
    for (int i : used) c.boxes[static_cast<size_t>(i)].reference = 0x707070;
    return c;
}

// A picture nobody could mistake for another: left half red, right half blue, one green row.
QImage WorkPicture() {
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) image.setPixel(x, y, y == 7 ? qRgb(0, 200, 0) : x < 200 ? qRgb(210, 20, 30) : qRgb(20, 30, 220));
    return image;
}

SheetPage PageOf(QPageSize::PageSizeId size) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(size));
    return SheetPageOf(printer);
}

bool Near(double a, double b, double tolerance = 0.5) { return std::abs(a - b) <= tolerance; }

QString Twips(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.left(), 0, 'f', 1).arg(r.top(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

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

    void pictureShadowFrameAndRowsInTwips_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("paperWidth");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shadow");
        QTest::newRow("Letter") << int(QPageSize::Letter) << 12240.0 << "800.0,800.0 8078.4x6053.7" << "900.0,900.0 8078.4x6053.7";
        QTest::newRow("A4") << int(QPageSize::A4) << 11905.5 << "800.0,800.0 7857.6x5888.3" << "900.0,900.0 7857.6x5888.3";
    }
    void pictureShadowFrameAndRowsInTwips() {
        QFETCH(int, size);
        QFETCH(double, paperWidth);
        QFETCH(QString, picture);
        QFETCH(QString, shadow);
        const SheetPage page = PageOf(QPageSize::PageSizeId(size));
        QVERIFY(Near(page.width, paperWidth, 0.1));
        QVERIFY(page.printableWidth < page.width && page.printableWidth > 0.8 * page.width);

        QPicture recording;
        QPainter painter(&recording);
        painter.setFont(SheetFace(painter));
        const QFont face = painter.font();
        const PaintChoiceSheet sheet = LayoutPaintChoiceSheet(Content({7, 4}), page, SheetFontOn(face, recording));
        const QImage image = WorkPicture();
        DrawPaintChoiceSheet(painter, sheet, image, {});
        painter.end();
        QList<Drawn> drawn = printtest::Replay(recording);

        const double k = 1440.0 / recording.logicalDpiX();
        auto twips = [k](const QRectF& r) { return Twips(QRectF(r.topLeft() * k, r.size() * k)); };
        QList<Drawn> rects, images, lines, texts;
        for (const Drawn& d : drawn)
            (d.kind == Drawn::Rect ? rects : d.kind == Drawn::Image ? images : d.kind == Drawn::Line ? lines : texts).append(d);

        // Shadow, then the picture stretched over it, then the black frame;
        // then per row its swatch and writing line.
        QString kinds;
        for (const Drawn& d : drawn)
            if (d.kind != Drawn::Text) kinds += QStringLiteral("RLI")[int(d.kind)];
        QCOMPARE(kinds, QStringLiteral("RIRRLRL"));
        QCOMPARE(twips(rects[0].rect), shadow);
        QCOMPARE(rects[0].brush.color(), QColor(0xA0, 0xA0, 0xA0));
        QVERIFY(twips(images[0].rect) == picture && twips(rects[1].rect) == picture);
        QCOMPARE(images[0].image.convertToFormat(QImage::Format_RGB32), image);
        QVERIFY(rects[1].pen.color() == Qt::black && rects[1].brush.style() == Qt::NoBrush);

        // Boxes 4 and 7, in that order: swatch in the box's colour with a
        // black outline, and the writing line along its bottom edge.
        QCOMPARE(sheet.rows.size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            const SheetRow& row = sheet.rows[static_cast<size_t>(i)];
            QCOMPARE(row.box, i == 0 ? 4 : 7);
            QCOMPARE(twips(rects[2 + i].rect), Twips(QRectF(row.swatch.left, row.swatch.top, row.swatch.width(), row.swatch.height())));
            QVERIFY(rects[2 + i].brush.color() == QColor(0xC0 + row.box, 0x40, 0x20) && rects[2 + i].pen.color() == Qt::black);
            const QLineF line(lines[i].line.p1() * k, lines[i].line.p2() * k);
            QVERIFY(Near(line.x1(), 5350.0) && Near(line.x2(), 10100.0) && Near(line.y1(), row.swatch.bottom) && Near(line.y2(), row.swatch.bottom));
        }

        // Every text in the 12 pt face, its cell's top-left corner where the
        // layout put it (perhaps on a whole device pixel).
        std::vector<SheetText> expected{sheet.pictureName, sheet.date};
        expected.insert(expected.end(), sheet.headings.begin(), sheet.headings.end());
        for (const SheetRow& row : sheet.rows) expected.push_back(row.name);
        QCOMPARE(texts.size(), qsizetype(expected.size()));
        const QFontMetricsF metrics(face, &recording);
        for (const Drawn& t : texts) {
            const auto at = std::find_if(expected.begin(), expected.end(), [&](const SheetText& e) { return QString::fromStdString(e.text) == t.text; });
            QVERIFY2(at != expected.end() && Near(t.at.x() * k, at->x, k) && Near((t.at.y() - metrics.ascent()) * k, at->y, k), qPrintable(t.text));
            QVERIFY(t.font.pointSizeF() == 12.0 && t.font.family() == face.family());
        }
        // A tab column is the face's average character, between a narrow and a wide letter.
        const double column = sheet.headings[1].x / 30.0;
        QVERIFY(column > metrics.horizontalAdvance('i') * k && column < metrics.horizontalAdvance('W') * k);
    }

    void laterPagesOnlyAfterANewPage() {
        const SheetPage page = PageOf(QPageSize::Letter);
        QPicture recording;
        QPainter painter(&recording);
        painter.setFont(SheetFace(painter));
        const PaintChoiceSheet sheet =
            LayoutPaintChoiceSheet(Content({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), page, SheetFontOn(painter.font(), recording));
        QCOMPARE(sheet.pages, 2);
        int asked = 0;
        DrawPaintChoiceSheet(painter, sheet, WorkPicture(), [&] { return ++asked, false; });
        painter.end();
        QCOMPARE(asked, 1);
        // The printer refused the second page: nothing of it is drawn.
        int rowsDrawn = 0;
        for (const Drawn& d : printtest::Replay(recording))
            for (const SheetRow& row : sheet.rows)
                if (d.kind == Drawn::Text && d.text == QString::fromStdString(row.name.text)) {
                    QCOMPARE(row.page, 0);
                    ++rowsDrawn;
                }
        QVERIFY(rowsDrawn >= 1 && rowsDrawn < 12);
    }
};

QTEST_MAIN(PrintWindowTest)
#include "print_window_test.moc"
