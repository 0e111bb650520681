#include "scheme/ColorCard.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>

#include "scheme/Utf8.h"

using namespace cards;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

CardRead Gpl(const std::string& text) { return ReadCardBytes(Of(text), "/home/ann/harbour.gpl"); }

// Every kind of line a palette has: comments, blank lines, a CRLF line,
// columns aligned with blanks or tabs, codes in brackets or after a tab, a
// bracket that is no code, and a Windows-1252 name from an older tool.
const std::string kGpl =
    "GIMP Palette\n"
    "Name: Harbour Paints\n"
    "Columns: 4\n"
    "# made by hand\n"
    "\n"
    "  0  64 128\tDeep Harbour (HB 104)\r\n"
    "255 255 255   Whitewash\n"
    " 12  34  56\tSlate\tSL-3\n"
    "200 100  50 Grey (dark)\n"
    "  1   2   3 Caf\xE9 Cr\xE8me\n"
    "  9   9   9\n";

TEST(GplCard, ReadsEveryKindOfLine) {
    const CardRead r = Gpl(kGpl);
    ASSERT_TRUE(r.ok) << r.problem;
    EXPECT_TRUE(r.leftOut.empty());
    const ColorCard expected{"Harbour Paints",
                             {{"Deep Harbour", "HB 104", 0x804000}, {"Whitewash", "", 0xFFFFFF}, {"Slate", "SL-3", 0x38220C},
                              {"Grey (dark)", "", 0x3264C8}, {"Café Crème", "", 0x030201}, {"", "", 0x090909}}};
    EXPECT_EQ(r.card, expected);
    // The card as this program keeps it reads back the same, brackets and all.
    const CardRead back = Gpl(EncodeGpl(expected));
    ASSERT_TRUE(back.ok) << back.problem;
    EXPECT_EQ(back.card, expected);
    EXPECT_EQ(Gpl("GIMP Palette\n1 2 3 x\n").card.name, "harbour");  // no Name: line
}

TEST(GplCard, BrokenPalettesAreRefusedWithTheirLine) {
    const struct { const char* what; std::string text; std::string problem; } rows[] = {
        {"empty", "", "The file is empty."},
        {"another text", "JASC-PAL\n", "This is neither a GIMP or Inkscape palette (.gpl) nor an Adobe Swatch Exchange file (.ase)."},
        {"no colours", "GIMP Palette\nName: x\n#\n", "The palette holds no colours."},
        {"channel past 255", "GIMP Palette\n1 2 3 a\n1 256 3 b\n", "Line 3 of the palette is not a colour (three numbers from 0 to 255, then a name)."},
        {"two channels", "GIMP Palette\n10 20\n", "Line 2 of the palette is not a colour (three numbers from 0 to 255, then a name)."},
        {"a name glued on", "GIMP Palette\n10 20 30x\n", "Line 2 of the palette is not a colour (three numbers from 0 to 255, then a name)."},
        {"negative", "GIMP Palette\n-1 2 3 a\n", "Line 2 of the palette is not a colour (three numbers from 0 to 255, then a name)."},
        {"a zero byte", std::string("GIMP Palette\n1 2 3 a\0b\n", 23), "The palette is not a text file."},
        {"no line end at the end", "GIMP Palette\n1 2 3 a", "The palette ends in the middle of a line: it seems to be cut short."},
    };
    for (const auto& r : rows) {
        const CardRead read = Gpl(r.text);
        EXPECT_FALSE(read.ok) << r.what;
        EXPECT_TRUE(read.card.colors.empty()) << r.what;
        EXPECT_EQ(read.problem, r.problem) << r.what;
    }
}

// A palette has no length to check against: a file cut inside a line is
// refused, one cut at a line end is a shorter palette of whole entries.
TEST(GplCard, ACutInsideALineIsRefused) {
    const ColorCard whole = Gpl(kGpl).card;
    for (size_t size = 0; size < kGpl.size(); ++size) {
        const CardRead r = Gpl(kGpl.substr(0, size));
        if (size == 0 || kGpl[size - 1] != '\n') {
            ASSERT_FALSE(r.ok) << "cut at " << size;
            continue;
        }
        if (!r.ok) continue;  // before the first colour
        ASSERT_LE(r.card.colors.size(), whole.colors.size());
        EXPECT_TRUE(std::equal(r.card.colors.begin(), r.card.colors.end(), whole.colors.begin())) << "cut at " << size;
    }
}

TEST(CardNames, CodesAndTheMessageForWhatWasLeftOut) {
    const struct { std::string text; const char *name, *code; } rows[] = {
        {"Natural White (SW 7008)", "Natural White", "SW 7008"},
        {"Grey (dark)", "Grey (dark)", ""},
        {"RAL 5010\tEnzian\tblue", "RAL 5010", "Enzian blue"},
        {"  (12)", "(12)", ""},
        {"Mid (A (3))", "Mid (A (3))", ""},
    };
    for (const auto& r : rows) {
        const CardColor c = NamedColor(r.text, 0);
        EXPECT_EQ(c.name, r.name) << r.text;
        EXPECT_EQ(c.code, r.code) << r.text;
    }
    EXPECT_EQ(LeftOutMessage({"\"Dusk\" (colour model \"HSB\")"}), "1 colour could not be converted and was left out: \"Dusk\" (colour model \"HSB\").");
    std::vector<std::string> many;
    for (int i = 1; i <= 12; ++i) many.push_back(std::to_string(i));
    EXPECT_EQ(LeftOutMessage(many), "12 colours could not be converted and were left out: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more.");
    EXPECT_EQ(Utf8::Cut("aΩ✓", 4), "aΩ");  // the check mark would be split
    EXPECT_EQ(TidyText(std::string(300, 'x')).size(), kMaxCardTextBytes);
}

} // namespace
