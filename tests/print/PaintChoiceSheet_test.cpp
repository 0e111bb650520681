#include "print/PaintChoiceSheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

using namespace print;

namespace {

// A made-up font: lines of 300 twips, every character 100 wide, so a column is 100.
SheetFont EvenFont() {
    return SheetFont{300.0, 100.0, [](const std::string& s) { return 100.0 * static_cast<double>(s.size()); }};
}

constexpr SheetPage kLetter{12240.0, 11880.0, 15120.0};
constexpr SheetPage kA4{210.0 / 25.4 * 1440.0, 11500.0, 16000.0};

SheetContent Content(std::initializer_list<int> usedBoxes) {
    SheetContent c{"house", "Friday, 6 March 2026", StartupColorBoxes()};
    for (int i = 1; i <= kColorBoxCount; ++i) c.boxes[static_cast<size_t>(i)].color = 0x102030 * i;  // all coloured
    for (int i : usedBoxes) c.boxes[static_cast<size_t>(i)].reference = 0x808080;
    return c;
}

std::string Texts(const std::vector<SheetText>& texts) {
    std::string out;
    for (const SheetText& t : texts)
        out += t.text + "@" + std::to_string(t.page) + ":" + std::to_string(static_cast<int>(t.x)) + "," +
               std::to_string(static_cast<int>(t.y - texts[0].y)) + " ";
    return out;
}

// A rectangle or a line as text, to a thousandth of a twip.
std::string At(const SheetRect& r) {
    char out[96];
    std::snprintf(out, sizeof out, "%.3f,%.3f %.3fx%.3f", r.left, r.top, r.width(), r.height());
    return out;
}
std::string At(const SheetLine& l) { return At(SheetRect{l.x1, l.y1, l.x2, l.y2}); }

} // namespace

// Every box has a colour but none a reference: title, picture and headings only.
TEST(PaintChoiceSheet, SheetWithoutRowsFollowsThePaperWidth) {
    // Two thirds of the paper's width, in the work picture's 399 : 299 shape.
    const struct { const char* paper; SheetPage page; const char *picture, *shadow; double headings; } rows[] = {
        {"Letter", kLetter, "800.000,800.000 8078.400x6053.738", "900.000,900.000 8078.400x6053.738", 7653.738},
        {"A4", kA4, "800.000,800.000 7857.638x5888.305", "900.000,900.000 7857.638x5888.305", 7488.305},
    };
    for (const auto& r : rows) {
        const PaintChoiceSheet s = LayoutPaintChoiceSheet(Content({}), r.page, EvenFont());
        SCOPED_TRACE(r.paper);
        EXPECT_EQ(std::tuple(s.pages, s.rows.size(), At(s.picture), At(s.shadow)), std::tuple(1, 0u, r.picture, r.shadow));
        EXPECT_EQ(std::tuple(s.frame.left, s.frame.right, s.frame.bottom), std::tuple(s.picture.left, s.picture.right, s.picture.bottom));
        // The date at column 75 counted from the page's left edge, not after the name.
        EXPECT_EQ(std::tuple(s.pictureName.text, s.pictureName.x, s.pictureName.y), std::tuple("house", 800.0, 450.0));
        EXPECT_EQ(std::tuple(s.date.text, s.date.x, s.date.y), std::tuple("Friday, 6 March 2026", 7400.0, 450.0));
        // The headings start one margin below the picture.
        EXPECT_NEAR(s.headings.at(0).y, r.headings, 1e-3);
        EXPECT_EQ(Texts(s.headings), "COLOR@0:800,0 ITEM@0:3000,0 PAINT CHOICE@0:5000,0 "
                                     "======@0:800,300 ====@0:3000,300 ============@0:5000,300 ");
    }
    EXPECT_EQ(SheetPictureName("/home/ann/a.b/house.tar.jpg"), "house.tar");
}

// Rows in box order; the swatch starts 50 twips above the end of the name's
// line, and the writing line runs along its bottom.
TEST(PaintChoiceSheet, RowsFollowTheBoxIndexWithSwatchNameAndWritingLine) {
    SheetContent c = Content({9, 5, 2});
    c.boxes[5].name = "Garage Door";
    c.boxes[3].reference = 0;  // coloured, never used
    const PaintChoiceSheet s = LayoutPaintChoiceSheet(c, kLetter, EvenFont());
    ASSERT_EQ(s.rows.size(), 3u);
    const double h = s.headings[3].y + 300.0;  // below the rules
    const struct { int box; const char* name; double top; } rows[] = {
        {2, "Cornice", h + 200.0}, {5, "Garage Door", h + 200.0 + 850.0}, {9, "Extra 1", h + 200.0 + 1700.0}};
    for (size_t i = 0; i < 3; ++i) {
        const SheetRow& row = s.rows[i];
        SCOPED_TRACE(row.box);
        EXPECT_EQ(std::tuple(row.box, row.color, row.name.text, row.name.x), std::tuple(rows[i].box, 0x102030 * rows[i].box, rows[i].name, 3000.0));
        EXPECT_NEAR(row.name.y, rows[i].top, 1e-9);
        EXPECT_EQ(At(row.swatch), At(SheetRect{800.0, rows[i].top + 250.0, 2800.0, rows[i].top + 650.0}));
        EXPECT_EQ(At(row.writingLine), At(SheetLine{5350.0, rows[i].top + 650.0, 10100.0, rows[i].top + 650.0}));
    }
}

TEST(PaintChoiceSheet, RowsPastTheBottomContinueOnANewPageUnderTheHeadings) {
    const PaintChoiceSheet s = LayoutPaintChoiceSheet(Content({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), kLetter, EvenFont());
    // Letter: the first writing line at 800 + 6053.74 + 800 + 600 + 850 = 9103.74,
    // the eighth at 15053.74, the ninth would be at 15903.74.
    ASSERT_EQ(s.rows.size(), 12u);
    EXPECT_EQ(s.pages, 2);
    for (const SheetRow& row : s.rows) {
        EXPECT_EQ(row.page, row.box <= 8 ? 0 : 1) << row.box;
        EXPECT_LE(row.writingLine.y1, kLetter.printableHeight) << row.box;
    }
    EXPECT_NEAR(s.rows[7].writingLine.y1, 15053.7383, 1e-3);
    ASSERT_EQ(s.headings.size(), 12u);
    EXPECT_EQ(Texts({s.headings.begin() + 6, s.headings.end()}),
              "COLOR@1:800,0 ITEM@1:3000,0 PAINT CHOICE@1:5000,0 ======@1:800,300 ====@1:3000,300 ============@1:5000,300 ");
    EXPECT_EQ(s.headings[6].y, 800.0);
    EXPECT_EQ(s.rows[8].name.y, 800.0 + 600.0 + 200.0);
    EXPECT_EQ(s.rows[8].name.text, "Extra 1");
}

TEST(PaintChoiceSheet, TheDateStaysOnThePaper) {
    const std::string longDate = "Wednesday, 30 September 2026";  // 2800 wide
    const struct { const char* why; std::string name; std::string date; double printableWidth, x, y; } rows[] = {
        {"fits at column 75", "house", longDate, 10200.0, 7400.0, 450.0},
        {"ends at the right edge", "house", longDate, 9000.0, 6200.0, 450.0},
        {"a name past the column: next line", std::string(70, 'n'), "6 March", 11880.0, 7400.0, 750.0},
        {"the name in the way: next line, at the edge", std::string(54, 'n'), longDate, 9000.0, 6200.0, 750.0},
    };
    for (const auto& r : rows) {
        SheetContent c = Content({});
        c.pictureName = r.name;
        c.date = r.date;
        const PaintChoiceSheet s = LayoutPaintChoiceSheet(c, SheetPage{12240.0, r.printableWidth, 15120.0}, EvenFont());
        EXPECT_EQ(s.date.x, r.x) << r.why;
        EXPECT_EQ(s.date.y, r.y) << r.why;
    }
}

// A box coloured from a colour card has its paint's name and code standing on
// its writing line; the others leave the line for the pen.
TEST(PaintChoiceSheet, ACardPaintIsPrintedOnItsBoxsWritingLine) {
    SheetContent c = Content({2, 5});
    c.boxes[5].paint = {"Natural White", "SW 7008", "Sherwin"};
    const PaintChoiceSheet s = LayoutPaintChoiceSheet(c, kLetter, EvenFont());
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].paint.text, "");
    const SheetRow& row = s.rows[1];
    EXPECT_EQ(std::tuple(row.box, row.paint.text, row.paint.x, row.paint.page), std::tuple(5, "Natural White (SW 7008)", 5410.0, 0));
    // The text's cell ends 20 twips above the line: one line of 300 above it.
    EXPECT_NEAR(row.paint.y, row.writingLine.y1 - 320.0, 1e-9);
    EXPECT_LE(row.paint.x + 100.0 * 23, kWritingLineRight);
}

// Forty-six characters fit the writing line in the even font; a longer name
// is shortened before the code, which the shop needs most.
TEST(PaintChoiceSheet, APaintTooLongForTheLineKeepsItsCode) {
    const std::string x40(40, 'x');
    const struct { CardPaint paint; std::string printed; } rows[] = {
        {{"Natural White", "SW 7008", ""}, "Natural White (SW 7008)"},
        {{"Natural White", "", "Card"}, "Natural White"},
        {{"", "SW 7008", "Card"}, "SW 7008"},
        {{x40, "SW 7008", ""}, std::string(33, 'x') + "... (SW 7008)"},
        {{"Grün" + x40 + "xxü", "", ""}, "Grün" + std::string(39, 'x') + "..."},  // "ü" is one character
        {{"Name", std::string(50, '7'), ""}, std::string(43, '7') + "..."},
        {{}, ""},
    };
    const SheetFont font{300.0, 100.0, [](const std::string& s) {
                             size_t characters = 0;  // UTF-8 lead bytes
                             for (char ch : s) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
                             return 100.0 * static_cast<double>(characters);
                         }};
    for (const auto& r : rows) EXPECT_EQ(PaintChoiceText(r.paint, 4630.0, font), r.printed) << r.paint.name;
}
