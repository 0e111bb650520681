/*
 * Builds swatch exchange files byte by byte and hands them to ReadCardBytes, checking either the
 * card it gives back or the exact problem it reports. Ase appends each block to a shared body and
 * counts it, and bytes() puts the signature, version and block count in front, so a test can forge
 * a wrong count. Woodland is one file holding a group, every colour model, a name outside the
 * Basic Multilingual Plane and two entries that cannot be converted; the cut test and the damage
 * test both reuse it. The last test also damages a GIMP palette text to check that no single
 * changed byte yields out-of-range colours or invalid UTF-8 names.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "scheme/ColorCard.h"
#include "scheme/Utf8.h"

using namespace cards;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes a swatch exchange file the way Adobe's tools do: big-endian blocks,
// names in UTF-16 with their closing 0.
class Ase {
public:
    // A group opens with block type 0xC001 and a name, and closes with 0xC002 and an empty body.
    Ase& groupStart(const std::u16string& name) { return raw(0xC001, Name(name)); }
    Ase& groupEnd() { return raw(0xC002, {}); }
    // The colour body is the name, the model's four characters, each value as its big-endian float
    // bits, then a 2-byte type, which defaults to 2.
    Ase& color(const std::u16string& name, const char* model, std::initializer_list<float> values, uint16_t type = 2) {
        Bytes b = Name(name);
        b.insert(b.end(), model, model + 4);
        // bit_cast takes the float's IEEE bits unchanged, so 0.5f is written as 3F 00 00 00.
        for (float v : values) Put(b, std::bit_cast<uint32_t>(v), 4);
        Put(b, type, 2);
        return raw(0x0001, b);
    }
    // A count of 0 means the real number of blocks, so only a nonzero count can overstate the
    // file.
    Bytes bytes(uint32_t count = 0) const {
        Bytes out = {'A', 'S', 'E', 'F', 0, 1, 0, 0};
        Put(out, count ? count : blocks_, 4);
        out.insert(out.end(), body_.begin(), body_.end());
        return out;
    }

    // Writes the low `bytes` bytes of v, most significant first, and drops any higher bytes:
    // Put(b, 0xC001, 2) appends C0 01.
    static void Put(Bytes& b, uint32_t v, int bytes) {
        for (int k = bytes - 1; k >= 0; --k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    // The length counts UTF-16 units including the closing 0, so "Moss" is 00 05, then four units,
    // then 00 00; a surrogate pair counts as two units.
    static Bytes Name(const std::u16string& name) {
        Bytes b;
        Put(b, static_cast<uint32_t>(name.size() + 1), 2);
        for (char16_t u : name) Put(b, u, 2);
        Put(b, 0, 2);
        return b;
    }
    // Public so that tests can write bodies no other builder method would produce: a 2-byte type,
    // a 4-byte body length, then the body as given.
    Ase& raw(uint16_t type, const Bytes& body) {
        Put(body_, type, 2);
        Put(body_, static_cast<uint32_t>(body.size()), 4);
        body_.insert(body_.end(), body.begin(), body.end());
        ++blocks_;
        return *this;
    }

private:
    Bytes body_;
    uint32_t blocks_ = 0;
};

// Every model in a group, a name far outside Latin-1 (a surrogate pair
// included), and two entries that cannot be converted.
Bytes Woodland() {
    return Ase()
        .groupStart(u"Woodland ✓")
        .color(u"Moss", "RGB ", {0.2f, 0.4f, 0.6f})
        .color(u"Poppy (PP 7)", "CMYK", {0.0f, 1.0f, 1.0f, 0.0f}, 1)
        .color(u"Harbour Blue", "LAB ", {0.295676f, 68.2986f, -112.0294f}, 0)
        .color(u"Pewter", "Gray", {0.5f})
        .color(u"Ωμέγα 青 \U0001F600", "RGB ", {1.0f, 0.0f, 0.0f})
        .groupEnd()
        .color(u"Dusk", "HSB ", {0.1f, 0.2f, 0.3f})
        .color(u"Glow", "RGB ", {1.5f, 0.0f, 0.0f})
        .color(u"Loose", "Gray", {1.0f})
        .bytes();
}

TEST(AseCard, ReadsEveryModelWithGroupsFlattened) {
    // Some colours sit outside the group, so the card is named after the file with only its last
    // extension dropped.
    const CardRead r = ReadCardBytes(Woodland(), "/home/ann/woodland.v2.ase");
    ASSERT_TRUE(r.ok) << r.problem;
    // Colours keep red in the low byte: Moss 0.2, 0.4, 0.6 gives 51, 102, 153, which is 0x996633.
    // "Poppy (PP 7)" is split into a name and a code.
    const ColorCard expected{"woodland.v2",
                             {{"Moss", "", 0x996633},
                              {"Poppy", "PP 7", 0x0000FF},
                              {"Harbour Blue", "", 0xFF0000},
                              {"Pewter", "", 0x808080},  // 127.5, ties to even
                              {"Ωμέγα 青 😀", "", 0x0000FF},
                              {"Loose", "", 0xFFFFFF}}};
    EXPECT_EQ(r.card, expected);
    // Dusk is left out for its HSB model and Glow because 1.5 is above the RGB range.
    EXPECT_EQ(LeftOutMessage(r.leftOut),
              "2 colours could not be converted and were left out: \"Dusk\" (colour model \"HSB\"), \"Glow\" (RGB out of range).");
}

// Swatch files often hold one group named after the card.
TEST(AseCard, OneGroupHoldingEveryColourNamesTheCard) {
    // In `two` the second group is empty, so no single group holds every colour and the card takes
    // the file's stem, "k".
    const Bytes one = Ase().groupStart(u"Küste ✓ 2026").color(u"Sand", "Gray", {0.75f}).groupEnd().bytes();
    const Bytes two = Ase().groupStart(u"A").color(u"Sand", "Gray", {0.75f}).groupEnd().groupStart(u"B").groupEnd().bytes();
    EXPECT_EQ(ReadCardBytes(one, "k.ase").card.name, "Küste ✓ 2026");
    EXPECT_EQ(ReadCardBytes(one, "k.ase").card.colors, (std::vector<CardColor>{{"Sand", "", 0xBFBFBF}}));  // 191.25
    EXPECT_EQ(ReadCardBytes(two, "k.ase").card.name, "k");
}

TEST(AseCard, DamagedFilesAreRefused) {
    Bytes longBlock = Ase().color(u"Moss", "RGB ", {0.2f, 0.4f, 0.6f}).bytes();
    longBlock[15] += 1;  // the block claims a byte more than the file has
    // In the name-too-long row, the length 0x0040 means 64 units, or 128 bytes, while the block
    // holds 4; in the colour-too-short row, a CMYK model is followed by one float where four are
    // needed.
    const struct { const char* what; Bytes bytes; std::string problem; } rows[] = {
        {"a lone high surrogate", Ase().color(u"a\xD800z", "Gray", {0.5f}).bytes(),
         "The swatch file is damaged: a name is not valid text (swatch 1)."},
        {"a lone low surrogate", Ase().color(u"\xDC00", "Gray", {0.5f}).bytes(), "The swatch file is damaged: a name is not valid text (swatch 1)."},
        {"a name longer than its block", Ase().raw(1, {0x00, 0x40, 0, 'A'}).bytes(),
         "The swatch file is damaged: a name runs past its swatch (swatch 1)."},
        {"a colour shorter than its model", Ase().raw(1, {0, 1, 0, 0, 'C', 'M', 'Y', 'K', 0, 0, 0, 0}).bytes(),
         "The swatch file is damaged: swatch 1 is shorter than its colour."},
        {"a block past the end", longBlock, "The swatch file is cut short or damaged (swatch 1 of 1)."},
        {"a count of four thousand million", Ase().color(u"M", "Gray", {0.5f}).bytes(0xFFFFFFFF),
         "The swatch file is cut short or damaged: it lists more swatches than it holds."},
        {"a group never begun", Ase().groupEnd().color(u"M", "Gray", {0.5f}).bytes(), "The swatch file is damaged: a group ends that never began."},
        {"only groups", Ase().groupStart(u"G").groupEnd().bytes(), "The swatch file holds no colours."},
        {"nothing convertible", Ase().color(u"Dusk", "HSB ", {0.1f, 0.2f, 0.3f}).bytes(),
         "No colour of the swatch file could be converted. 1 colour could not be converted and was left out: \"Dusk\" (colour model \"HSB\")."},
        {"version 2", Bytes{'A', 'S', 'E', 'F', 0, 2, 0, 0, 0, 0, 0, 0}, "The swatch file is of version 2, which this program does not know."},
    };
    for (const auto& r : rows) {
        const CardRead read = ReadCardBytes(r.bytes, "x.ase");
        EXPECT_FALSE(read.ok) << r.what;
        EXPECT_TRUE(read.card.colors.empty() || !read.ok) << r.what;
        EXPECT_EQ(read.problem, r.problem) << r.what;
    }
}

// The block count and lengths tell a whole file: a cut at any byte is refused.
TEST(AseCard, ACutAtEveryByteIsRefused) {
    // Every prefix shorter than the whole file is tried, starting with the empty one.
    const Bytes whole = Woodland();
    for (size_t size = 0; size < whole.size(); ++size) {
        const CardRead r = ReadCardBytes(Bytes(whole.begin(), whole.begin() + static_cast<long>(size)), "w.ase");
        ASSERT_FALSE(r.ok) << "cut at " << size;
        ASSERT_FALSE(r.problem.empty()) << "cut at " << size;
    }
}

// Every byte of both kinds of file set to each of a few telling values: the
// readers either refuse or give colours that are colour values with UTF-8 names.
TEST(CardFiles, AnyByteDamagedGivesARefusalOrASoundCard) {
    // Two colour lines, one separated from its name by a tab, with a code in parentheses after the
    // first.
    const std::string gpl = "GIMP Palette\nName: H\n  0  64 128\tDeep (HB 1)\n255 1 2 W\n";
    const Bytes files[] = {Woodland(), Bytes(gpl.begin(), gpl.end())};
    int refused = 0;
    for (const Bytes& whole : files) {
        for (size_t at = 0; at < whole.size(); ++at) {
            // Boundary bytes, lead bytes of UTF-8 and UTF-16, and the original byte with bit 0x20
            // flipped, which changes the case of a letter.
            for (int value : {0x00, 0x01, 0x7F, 0x80, 0xC0, 0xD8, 0xFF, whole[at] ^ 0x20}) {
                Bytes bytes = whole;
                bytes[at] = static_cast<uint8_t>(value);
                const CardRead r = ReadCardBytes(bytes, "f");
                refused += !r.ok;
                if (!r.ok) continue;
                for (const CardColor& c : r.card.colors) {
                    // Any card that is accepted must have 24-bit colours and valid UTF-8 names,
                    // with no tab or line break in a colour name.
                    ASSERT_TRUE(c.color >= 0 && c.color <= 0xFFFFFF) << at;
                    ASSERT_TRUE(Utf8::IsValid(c.name) && Utf8::IsValid(c.code)) << at;
                    ASSERT_EQ(c.name.find_first_of("\t\n\r"), std::string::npos) << at;
                }
                ASSERT_TRUE(Utf8::IsValid(r.card.name)) << at;
            }
        }
    }
    // More than 100 refusals show that damage is caught and not only survived.
    EXPECT_GT(refused, 100);
}

} // namespace
