#include "scheme/SchemeFile.h"

#include <gtest/gtest.h>

#include <string>

#include "scheme/FileBytes.h"
#include "store/TempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Slice(const Bytes& b, size_t from, size_t count) {
    return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + count));
}

// Each record: the name's length in two bytes, the name, then colour
// (button face, 0x8000000F) and reference (none) in four bytes each.
TEST(SchemeFileBytes, StartupSchemeIs224BytesWithNoColourAndNoReference) {
    Bytes expected;
    for (const std::string name : {"Ceiling", "Cornice", "Upper Wall", "Picture Rail", "Lower Wall", "Skirting Board",
                                   "Door Frames", "Floor", "Extra 1", "Extra 2", "Extra 3", "Extra 4"}) {
        expected.insert(expected.end(), {static_cast<uint8_t>(name.size()), 0});
        expected.insert(expected.end(), name.begin(), name.end());
        expected.insert(expected.end(), {0x0F, 0, 0, 0x80, 0, 0, 0, 0});
    }
    ASSERT_EQ(expected.size(), 224u);
    EXPECT_EQ(SchemeFile::Encode(StartupColorBoxes()), expected);
}

TEST(SchemeFileBytes, PaintedSchemeRoundTripsWithNamesInWindows1252) {
    ColorBoxes boxes = StartupColorBoxes();
    boxes[1] = {"€ ✓ü", 0x8040C0, 0x010203};
    boxes[2] = {"Bad \xC3(", 0x0000FF, 0};
    boxes[12] = {"", 0, 0x00FF00};
    Bytes bytes = SchemeFile::Encode(boxes);
    EXPECT_EQ(Slice(bytes, 0, 16), (Bytes{4, 0, 0x80, ' ', '?', 0xFC, 0xC0, 0x40, 0x80, 0, 3, 2, 1, 0, 6, 0}));
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0x01});  // ignored
    const SchemeFile::Decoded d = SchemeFile::Decode(bytes);
    ASSERT_TRUE(d.ok) << d.problem;
    boxes[1].name = "€ ?ü";
    boxes[2].name = "Bad ?(";
    EXPECT_EQ(d.boxes, boxes);
    EXPECT_EQ(SchemeFile::FromWindows1252(std::string("A\x81" "B\x9D\xE9", 5)), "A?B?é");  // undefined bytes
}

TEST(SchemeFileBytes, DamagedRecordsAreRefused) {
    // Bytes laid over the start-up scheme at `at`; box 1's colour is at 9,
    // its reference at 13, box 2's colour at 26. An empty problem means sound.
    struct Row { size_t at; Bytes patch; std::string problem; };
    const Row rows[] = {{0, {0xFF, 0xFF}, "The name of box 1 has a negative length (-1)."},
                        {0, {222, 0}, "The file ends inside the record of box 1."},
                        {0, {223, 0}, "The name of box 1 runs past the end of the file."},
                        {0, {0, 0}, "The colour of box 1 is not a colour value"},  // "Ceil" read as a colour
                        {29, {0x01}, "The colour of box 2 is not a colour value"},
                        {29, {0x80}, ""},
                        {16, {0x01}, "The reference of box 1 is not a colour value"}};
    for (const Row& r : rows) {
        Bytes bytes = SchemeFile::Encode(StartupColorBoxes());
        std::copy(r.patch.begin(), r.patch.end(), bytes.begin() + static_cast<long>(r.at));
        const SchemeFile::Decoded d = SchemeFile::Decode(bytes);
        EXPECT_EQ(d.ok, r.problem.empty()) << r.problem;
        EXPECT_EQ(d.problem.substr(0, r.problem.size()), r.problem);
    }
}

// Boxes 2 and 7 painted from cards; box 3 remembers a paint but has no colour.
ColorBoxes CardScheme() {
    ColorBoxes boxes = StartupColorBoxes();
    boxes[2] = {"Cornice", 0x2040E0, 0x101010, {"Natural White", "SW 7008", "Sherwin"}};
    boxes[7] = {"Door Frames", 0x00FF00, 0, {"Grüner Ω ✓", "", "Farben"}};
    boxes[3].paint = {"Lost", "1", "Card"};
    return boxes;
}

ColorBoxes WithoutPaints(ColorBoxes boxes) {
    for (ColorBox& box : boxes) box.paint = {};
    return boxes;
}

// The card paints follow the twelve records, so a reader that stops there
// reads exactly the boxes it always did.
TEST(SchemeFileTrailer, CardPaintsFollowTheTwelfthRecord) {
    const ColorBoxes boxes = CardScheme();
    const Bytes bytes = SchemeFile::Encode(boxes);
    const Bytes records = SchemeFile::Encode(WithoutPaints(boxes));
    ASSERT_EQ(records.size(), 224u);  // coloured boxes without card paints: the records alone
    ASSERT_EQ(Slice(bytes, 0, records.size()), records);
    // "TRPN", version 1, 70 bytes: two entries, box 2's colour E0 40 20 00 and
    // name of 13 bytes first; box 7's name takes 14 bytes in UTF-8.
    EXPECT_EQ(Slice(bytes, records.size(), 16), (Bytes{'T', 'R', 'P', 'N', 1, 70, 0, 0, 0, 2, 2, 0xE0, 0x40, 0x20, 0, 13}));
    ASSERT_EQ(bytes.size(), records.size() + 9 + 70);

    const SchemeFile::Decoded oldReader = SchemeFile::Decode(records);
    ASSERT_TRUE(oldReader.ok);
    EXPECT_EQ(oldReader.boxes, WithoutPaints(boxes));
    const SchemeFile::Decoded d = SchemeFile::Decode(bytes);
    ASSERT_TRUE(d.ok) << d.problem;
    ColorBoxes expected = boxes;
    expected[3].paint = {};  // no colour, nothing to name
    EXPECT_EQ(d.boxes, expected);
}

// A trailer that is cut short, damaged or newer than this program is left
// out whole; the boxes themselves still load.
TEST(SchemeFileTrailer, ATrailerNotWholeAndSoundIsIgnored) {
    const Bytes full = SchemeFile::Encode(CardScheme());
    const size_t start = SchemeFile::Encode(WithoutPaints(CardScheme())).size();
    const ColorBoxes plain = WithoutPaints(CardScheme());
    for (size_t size = start; size < full.size(); ++size) {
        const SchemeFile::Decoded d = SchemeFile::Decode(Bytes(full.begin(), full.begin() + static_cast<long>(size)));
        ASSERT_TRUE(d.ok) << "cut at " << size;
        ASSERT_EQ(d.boxes, plain) << "cut at " << size;
    }
    struct Row { const char* what; size_t at; Bytes patch; bool box2, box7; };
    const Row rows[] = {
        {"whole", 0, {}, true, true},
        {"a later version", start + 4, {2}, false, false},
        {"box 2 recoloured by an older program", 27, {0x41}, false, true},
        {"boxes out of order", start + 10, {9}, false, false},
        {"a name not UTF-8", start + 18, {0xFF}, false, false},
        {"a longer length than the entries hold", start + 5, {71}, false, false},
        {"a count past the entries", start + 9, {3}, false, false},
    };
    for (const Row& r : rows) {
        Bytes bytes = full;
        ASSERT_EQ(full[27], 0x40);  // box 2's green in its record
        std::copy(r.patch.begin(), r.patch.end(), bytes.begin() + static_cast<long>(r.at));
        if (r.at == start + 5) bytes.push_back(0);  // the longer length still inside the file
        const SchemeFile::Decoded d = SchemeFile::Decode(bytes);
        ASSERT_TRUE(d.ok) << r.what;
        EXPECT_EQ(d.boxes[2].paint.name, r.box2 ? "Natural White" : "") << r.what;
        EXPECT_EQ(d.boxes[7].paint.card, r.box7 ? "Farben" : "") << r.what;
    }
}

TEST(SchemeFilePath, LastExtensionOfTheFileNameBecomesCsc) {
    const std::pair<std::string, std::string> rows[] = {
        {"/p/garden.bmp", "/p/garden.csc"}, {"/p/garden", "/p/garden.csc"}, {"/p/.hidden", "/p/.csc"},
        {"/p/my.house.front.jpg", "/p/my.house.front.csc"}, {"house.", "house.csc"},
        {"/My.Folder/v1.2/house", "/My.Folder/v1.2/house.csc"}, {"/a.b/", "/a.b/.csc"}};
    for (const auto& [given, scheme] : rows) EXPECT_EQ(SchemeFile::SchemePath(given), scheme) << given;
}

class FileBytesTest : public TempFolder {};

// A commit replaces the file whole, keeping its mode; one that cannot be made
// creates nothing and leaves no draft behind.
TEST_F(FileBytesTest, CommitReplacesWholeOrLeavesNothing) {
    const std::string file = path("house.csc");
    std::string problem;
    ASSERT_TRUE(FileBytes::CommitFile(file, {1, 2, 3, 4, 5, 6, 7}, problem)) << problem;
    std::filesystem::permissions(file, std::filesystem::perms(0640));
    ASSERT_TRUE(FileBytes::CommitFile(file, {0x41, 0x00, 0x42}, problem)) << problem;
    std::vector<uint8_t> back;
    ASSERT_TRUE(FileBytes::ReadFile(file, back, 2, problem));  // reading stops at the limit
    EXPECT_EQ(back, (std::vector<uint8_t>{0x41, 0x00}));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
    EXPECT_FALSE(FileBytes::ReadFile(path("nothing.csc"), back, 100, problem));
    EXPECT_EQ(problem, "Unable to read " + path("nothing.csc") + ": No such file or directory");
    EXPECT_FALSE(FileBytes::CommitFile(path("gone/house.csc"), {1, 2}, problem));
    EXPECT_EQ(problem, "Unable to write " + path("gone/house.csc") + ": No such file or directory");
    std::filesystem::create_directory(path("taken.csc"));
    EXPECT_FALSE(FileBytes::CommitFile(path("taken.csc"), {1, 2}, problem));
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"house.csc", std::string("A\0B", 3)}}));
}

} // namespace
