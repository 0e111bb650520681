// A colour the user chose for the selected box, from the colour dialog or a
// colour card, as the window hands it over.
#include "paint/PaintFixture.h"
#include "scheme/ChosenColor.h"

using namespace painttest;

namespace {

// A dab of box 1 (which has a reference) on the wall: a card colour repaints
// the dab and nothing else, ends the pickup and set-reference tools, and is
// remembered with its paint until a colour comes from the dialog.
TEST_F(PaintTest, AChosenColourRepaintsTheSelectedBoxAndEndsTheModalTools) {
    Dab(50, 50);
    const Picture before = ws.Picture1;
    ws.PickupLabelVisible = ws.SetReferenceMode = true;
    const CardPaint harbour{"Deep Harbour", "HB 104", "Harbour Paints"};
    TakeChosenColor(ws, engine, host, static_cast<int32_t>(0x7F804000), harbour);  // stray high bits dropped
    EXPECT_EQ(std::tuple(ws.Boxes[1].color, ws.Boxes[1].paint), std::tuple(0x804000, harbour));
    EXPECT_NE(ws.Picture1.pixel(50, 50), before.pixel(50, 50));
    EXPECT_EQ(ws.Picture1.pixel(300, 200), before.pixel(300, 200));
    EXPECT_FALSE(ws.PickupLabelVisible || ws.SetReferenceMode);

    TakeChosenColor(ws, engine, host, 0x00FF00);
    EXPECT_EQ(std::tuple(ws.Boxes[1].color, ws.Boxes[1].paint), std::tuple(0x00FF00, CardPaint{}));
}

// A box with no reference takes the colour but nothing of the photo changes.
TEST_F(PaintTest, AChosenColourForABoxWithoutReferenceRepaintsNothing) {
    Dab(50, 50);
    ws.Boxes[1].reference = 0;
    const Picture before = ws.Picture1;
    TakeChosenColor(ws, engine, host, 0x2040C0, {"Brick", "", "Harbour Paints"});
    EXPECT_EQ(ws.Boxes[1].color, 0x2040C0);
    EXPECT_EQ(ws.Picture1, before);
    EXPECT_EQ(SelectedBoxColor(ws), 0x2040C0);
    ws.CurrentColor = 2;  // no colour yet
    EXPECT_EQ(SelectedBoxColor(ws), std::nullopt);
}

} // namespace
