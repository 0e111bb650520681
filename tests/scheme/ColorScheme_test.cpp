/*
 * Tests the colour-box operations on a Workspace: giving, selecting, clearing and loading colours.
 * Each test checks how the operation moves the paint HSL values, the reference lightness, the
 * modal tools, the cursor and a box's card paint. Loading is fed bytes from SchemeFile::Encode,
 * and a load that fails must leave every box exactly as it was.
 */
#include "scheme/ColorScheme.h"

#include <gtest/gtest.h>

#include <tuple>

#include "imaging/HSLcolor.h"
#include "scheme/SchemeFile.h"

namespace {

// Computes lightness the same way the workspace does, so the float comparisons below can be exact.
float LumOf(int32_t color) { return HSLcolor::RGBToHSL(HSLcolor::SplitColor(color)).lum; }

TEST(ColorScheme, SetNewColorTakesTheAbsoluteIndexAndIgnoresOthers) {
    Workspace ws;
    ws.Boxes[4].reference = 0x203040;
    const ColorBoxes before = ws.Boxes;
    // Zero, indexes past box 12 of either sign, and INT32_MIN, whose negation does not fit in an
    // int, must all leave the boxes unchanged.
    for (int index : {0, 13, -13, INT32_MIN}) SetNewColor(ws, 0x00FF00, index);
    EXPECT_EQ(ws.Boxes, before);
    SetNewColor(ws, 0x3366CC, -4);
    // Colours are packed with red in the low byte, so 0x3366CC is red 0xCC, green 0x66 and blue
    // 0x33.
    const HSLcolor::HSL hsl = HSLcolor::RGBToHSL(0xCC, 0x66, 0x33);
    EXPECT_EQ(ws.Boxes[4], (ColorBox{before[4].name, 0x3366CC, 0x203040}));
    EXPECT_EQ(std::tie(ws.PaintHue, ws.PaintSat, ws.PaintLum), std::tie(hsl.hue, hsl.sat, hsl.lum));
    for (int i : {1, 3, 5, 12}) EXPECT_FALSE(ws.Boxes[i].hasColor()) << i;
    EXPECT_EQ(ws.CurrentColor, 1);  // giving a colour does not select
}

TEST(ColorScheme, NameTurnsBlackFromGreenOneHundred) {
    // Only the green byte decides: 0x63 (99) gives white text and 0x64 (100) gives black, while
    // full red and blue in 0xFF63FF do not tip it.
    const std::pair<int32_t, int32_t> rows[] = {{0x006300, kWhite}, {0x0064FF, kBlack}, {0xFF63FF, kWhite}, {kButtonFace, kWhite}};
    for (const auto& [color, fore] : rows) EXPECT_EQ(ForeColorFor(color), fore) << std::hex << color;
}

TEST(ColorScheme, SelectingABoxEndsTheModalToolsAndClearingKeepsTheSelection) {
    Workspace ws;
    ws.Boxes[2].color = 0x10A040;
    ws.Boxes[6] = {"Shed", kButtonFace, 0x808080};
    ws.PickupLabelVisible = ws.SetReferenceMode = true;
    ws.RefLum = 7.0f;
    SelectBox(ws, 2);
    EXPECT_EQ(ws.PaintLum, LumOf(0x10A040));
    EXPECT_EQ(ws.RefLum, 7.0f);  // box 2 has no reference
    EXPECT_FALSE(ws.PickupLabelVisible || ws.SetReferenceMode);
    // Box 2 has a colour, so the wide roller is shown; box 6 holds the button-face value, the same
    // value clearing leaves, and gets NoDrop.
    EXPECT_EQ(ws.Cursor, PictureCursor::WideRoller);
    SelectBox(ws, 6);
    EXPECT_EQ(ws.CurrentColor, 6);
    EXPECT_EQ(ws.RefLum, LumOf(0x808080));
    EXPECT_EQ(ws.Cursor, PictureCursor::NoDrop);
    const Workspace before = ws;
    ClearAllColors(ws);  // names, selection and drawing colour stay
    for (int i = 1; i <= kColorBoxCount; ++i) EXPECT_EQ(ws.Boxes[i], (ColorBox{before.Boxes[i].name, kButtonFace, 0}));
    EXPECT_EQ(std::tie(ws.CurrentColor, ws.PaintLum, ws.RefLum), std::tie(before.CurrentColor, before.PaintLum, before.RefLum));
}

TEST(ColorScheme, OnlyAWholeSchemeLoadsAndBox12IsLeftAsDrawingColour) {
    Workspace ws;
    ws.Boxes[9] = {"Shed", 0x224466, 0x111111};
    const ColorBoxes before = ws.Boxes;
    ColorBoxes other;
    // The name "Other" makes each record 2 + 5 + 4 + 4 = 15 bytes, 180 for all twelve. A cut at 75
    // therefore ends after five whole records, and a cut at 179 falls inside box 12.
    other.fill({"Other", 0x0A0B0C, 0x0C0B0A});  // 15 bytes a record
    other[12].color = 0x00C000;
    const std::vector<uint8_t> full = SchemeFile::Encode(other);
    // There is one slot per cut size plus one for the full file, so problems[180] receives the
    // last, whole load.
    std::vector<std::string> problems(full.size() + 1);
    for (size_t size = 0; size < full.size(); ++size) {
        EXPECT_FALSE(LoadScheme(ws, std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(size)), problems[size]));
        ASSERT_EQ(ws.Boxes, before) << "cut at " << size;
    }
    EXPECT_EQ(problems[0], "The file is empty.");
    EXPECT_EQ(problems[75], "The file holds only 5 of the 12 colour boxes.");
    EXPECT_EQ(problems[179], "The file ends inside the record of box 12.");
    ASSERT_TRUE(LoadScheme(ws, full, problems[180])) << problems[180];
    EXPECT_EQ(ws.Boxes[12], other[12]);
    // After a load, the paint lightness follows box 12's colour and the selection stays on box 1.
    EXPECT_EQ(ws.PaintLum, LumOf(0x00C000));
    EXPECT_EQ(ws.CurrentColor, 1);
}

// A box keeps a card's paint name only while it has the card's colour: any
// other way of giving it a colour, or clearing, forgets the name.
TEST(ColorScheme, ACardPaintLastsUntilTheBoxGetsAColourAnotherWay) {
    const CardPaint paint{"Natural White", "SW 7008", "Sherwin"};
    const struct { const char* how; void (*change)(Workspace&); bool kept; } rows[] = {
        {"renamed", [](Workspace& ws) { ws.Boxes[5].name = "Gate"; }, true},
        {"reference set", [](Workspace& ws) { ws.Boxes[5].reference = 0x334455; }, true},
        {"colour dialog or pickup", [](Workspace& ws) { SetNewColor(ws, 0xEDEEEF, 5); }, false},
        {"same colour given again", [](Workspace& ws) { SetNewColor(ws, 0xEFEEED, -5); }, false},
        {"all colours cleared", [](Workspace& ws) { ClearAllColors(ws); }, false},
        {"a scheme without paints loaded", [](Workspace& ws) {
             std::string problem;
             // StartupColorBoxes carry no card paints, so loading their encoding replaces box 5's
             // paint with none.
             LoadScheme(ws, SchemeFile::Encode(StartupColorBoxes()), problem);
         }, false},
    };
    for (const auto& r : rows) {
        Workspace ws;
        // A negative index names the box by its absolute value, as with SetNewColor, so -5 is box
        // 5.
        SetCardColor(ws, 0xEFEEED, paint, -5);
        ASSERT_EQ(ws.Boxes[5].paint, paint);
        EXPECT_EQ(ws.PaintLum, LumOf(0xEFEEED));
        r.change(ws);
        EXPECT_EQ(ws.Boxes[5].paint, r.kept ? paint : CardPaint{}) << r.how;
    }
    Workspace ws;
    ColorBoxes saved = StartupColorBoxes();
    saved[5] = {"Gate", 0xEFEEED, 0, paint};
    std::string problem;
    // A card paint stored with box 5 survives encoding and loading, together with its name, colour
    // and reference.
    ASSERT_TRUE(LoadScheme(ws, SchemeFile::Encode(saved), problem)) << problem;
    EXPECT_EQ(ws.Boxes[5], saved[5]);
}

} // namespace
