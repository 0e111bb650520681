// The sheet drawn on a recording: every box, line, picture and text lands at
// its twips, whatever the device's resolution and the face's measures.
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QtTest>

#include "print/qt/SheetPrinter.h"
#include "print/qt/SheetRecorder.h"

using namespace print;
using printtest::Drawn;

namespace {

// Every box gets its own colour, 0x2040C0 + i, and only the boxes listed in `used` get a
// reference; the layout test below expects rows for exactly those boxes, in box order.
SheetContent Content(std::initializer_list<int> used) {
    SheetContent c{"front", "6 March 2026", StartupColorBoxes()};
    for (int i = 1; i <= kColorBoxCount; ++i) c.boxes[static_cast<size_t>(i)].color = 0x2040C0 + i;
    for (int i : used) c.boxes[static_cast<size_t>(i)].reference = 0x707070;
    return c;
}

// A picture nobody could mistake for another: left half red, right half blue, one green row.
QImage WorkPicture() {
    QImage image(400, 300, QImage::Format_RGB32);
    // The green row at y 7 makes a flipped or shifted picture fail the comparison, where a plain
    // two-colour split might not.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) image.setPixel(x, y, y == 7 ? qRgb(0, 200, 0) : x < 200 ? qRgb(210, 20, 30) : qRgb(20, 30, 220));
    return image;
}

// The page is measured on a high-resolution PDF printer of the given size, so no physical printer
// is involved.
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

class SheetPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void pictureShadowFrameAndRowsInTwips_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("paperWidth");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shadow");
        // Paper widths are inches times 1440: Letter is 8.5 × 1440 = 12240, and A4 is 210 / 25.4 ×
        // 1440 ≈ 11905.5. The shadow is the picture's rectangle moved 100 twips right and down.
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
        // The face is set before layout so that SheetFontOn measures it on the same device the
        // recording replays on.
        painter.setFont(SheetFace(painter));
        const QFont face = painter.font();
        const PaintChoiceSheet sheet = LayoutPaintChoiceSheet(Content({7, 4}), page, SheetFontOn(face, recording));
        const QImage image = WorkPicture();
        DrawPaintChoiceSheet(painter, sheet, image, {});
        painter.end();
        QList<Drawn> drawn = printtest::Replay(recording);

        // Device units to twips: at 96 dpi, for example, one unit would be 15 twips.
        const double k = 1440.0 / recording.logicalDpiX();
        auto twips = [k](const QRectF& r) { return Twips(QRectF(r.topLeft() * k, r.size() * k)); };
        QList<Drawn> rects, images, lines, texts;
        // Each kind keeps its drawing order, so the index in rects or lines matches the order on
        // the sheet.
        for (const Drawn& d : drawn)
            (d.kind == Drawn::Rect ? rects : d.kind == Drawn::Image ? images : d.kind == Drawn::Line ? lines : texts).append(d);

        // Shadow, then the picture stretched over it, then the black frame.
        QCOMPARE(rects.size(), 1 + 1 + 2);
        QCOMPARE(twips(rects[0].rect), shadow);
        QCOMPARE(rects[0].brush.color(), QColor(0xA0, 0xA0, 0xA0));
        QCOMPARE(images.size(), 1);
        QCOMPARE(twips(images[0].rect), picture);
        // The format is converted first so that a format change by the recording does not fail an
        // otherwise equal pixel comparison.
        QCOMPARE(images[0].image.convertToFormat(QImage::Format_RGB32), image);
        QCOMPARE(twips(rects[1].rect), picture);
        QVERIFY(rects[1].pen.color() == Qt::black && rects[1].brush.style() == Qt::NoBrush);
        QString kinds;
        // Each kind maps to a letter by its enum position; once texts are removed, "RIRRLRL" reads
        // shadow, image, frame, then a swatch followed by its writing line for each row.
        for (const Drawn& d : drawn) kinds += QStringLiteral("RLIT")[int(d.kind)];
        kinds.remove('T');
        QCOMPARE(kinds, QStringLiteral("RIRRLRL"));

        // Boxes 4 and 7, in that order: swatch in the box's colour with a
        // black outline, and the writing line along its bottom edge.
        QCOMPARE(sheet.rows.size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            const SheetRow& row = sheet.rows[static_cast<size_t>(i)];
            QCOMPARE(row.box, i == 0 ? 4 : 7);
            QCOMPARE(twips(rects[2 + i].rect), Twips(QRectF(row.swatch.left, row.swatch.top, row.swatch.width(), row.swatch.height())));
            // The low byte of a box colour is drawn as red: box 4's 0x2040C4 appears as 0xC4,
            // 0x40, 0x20.
            QVERIFY(rects[2 + i].brush.color() == QColor(0xC0 + row.box, 0x40, 0x20) && rects[2 + i].pen.color() == Qt::black);
            const QLineF line(lines[i].line.p1() * k, lines[i].line.p2() * k);
            // The writing line runs from 5350 to 10100 twips along the swatch's bottom edge,
            // within half a twip.
            QVERIFY(Near(line.x1(), 5350.0) && Near(line.x2(), 10100.0) && Near(line.y1(), row.swatch.bottom) && Near(line.y2(), row.swatch.bottom));
        }

        // Every text in the 12 pt face, its cell's top-left corner where the layout put it.
        QStringList order;
        std::vector<SheetText> expected{sheet.pictureName, sheet.date};
        expected.insert(expected.end(), sheet.headings.begin(), sheet.headings.end());
        for (const SheetRow& row : sheet.rows) expected.push_back(row.name);
        QCOMPARE(texts.size(), qsizetype(expected.size()));
        // Recorded text positions are baselines, so subtracting the ascent gives the top of the
        // text's cell, which is what the layout stores.
        const double ascent = QFontMetricsF(face, &recording).ascent();
        for (const Drawn& t : texts) {
            order << t.text;
            // Texts are matched by their content, not by position; their order is checked
            // separately below.
            const auto at = std::find_if(expected.begin(), expected.end(), [&](const SheetText& e) { return QString::fromStdString(e.text) == t.text; });
            QVERIFY2(at != expected.end(), qPrintable(t.text));
            // Text may sit on a whole device pixel.
            QVERIFY2(Near(t.at.x() * k, at->x, k) && Near((t.at.y() - ascent) * k, at->y, k), qPrintable(t.text));
            QVERIFY(t.font.pointSizeF() == 12.0 && t.font.family() == face.family());
        }
        QCOMPARE(order, QStringList({"front", "6 March 2026", "COLOR", "ITEM", "PAINT CHOICE", "======", "====",
                                     "============", "Picture Rail", "Door Frames"}));

        // Tab stops are whole columns from the left edge; a column is the
        // face's average character, between a narrow and a wide letter.
        const double column = sheet.headings[1].x / 30.0;
        QVERIFY(Near(sheet.headings[2].x, 50.0 * column, 1e-6));
        QVERIFY(Near(sheet.rows[0].name.x, 30.0 * column, 1e-6));
        const QFontMetricsF metrics(face, &recording);
        QVERIFY(column > metrics.horizontalAdvance('i') * k && column < metrics.horizontalAdvance('W') * k);
    }

    // Twelve used boxes overflow one Letter page, which makes the layout give a second page.
    void laterPagesOnlyAfterANewPage() {
        const SheetPage page = PageOf(QPageSize::Letter);
        QPicture recording;
        QPainter painter(&recording);
        painter.setFont(SheetFace(painter));
        const PaintChoiceSheet sheet =
            LayoutPaintChoiceSheet(Content({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), page, SheetFontOn(painter.font(), recording));
        QCOMPARE(sheet.pages, 2);
        int asked = 0;
        // The callback counts the request and then refuses the new page by returning false.
        DrawPaintChoiceSheet(painter, sheet, WorkPicture(), [&] { return ++asked, false; });
        painter.end();
        QCOMPARE(asked, 1);
        // The printer refused the second page: nothing of it is drawn.
        int rowsDrawn = 0;
        // Row names found in the recording must all belong to page 0, and some, but not all
        // twelve, must be present.
        for (const Drawn& d : printtest::Replay(recording))
            for (const SheetRow& row : sheet.rows)
                if (d.kind == Drawn::Text && d.text == QString::fromStdString(row.name.text)) {
                    QCOMPARE(row.page, 0);
                    ++rowsDrawn;
                }
        QVERIFY(rowsDrawn >= 1 && rowsDrawn < 12);
    }
};

QTEST_MAIN(SheetPrinterTest)
#include "sheet_printer_test.moc"
