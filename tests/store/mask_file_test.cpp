/*
 * Checks the paint-mask file: EncodePaintMask's byte layout, a round trip through ReadPaintMask,
 * short or missing files, and stroke or colour values that a save never writes. Such values make
 * the read report Broken with the stroke left 0. Each test writes a .msk file into its own
 * TempFolder and gives the reader the .bmo path of the same name.
 */
#include <gtest/gtest.h>

#include "store/MaskFile.h"
#include "store/TempFolder.h"

namespace {

class MaskFile : public TempFolder {};

TEST_F(MaskFile, RoundTripKeepsLayoutAndUndoneStrokes) {
    Workspace painted, back;
    // Strokes 1 and 2 shown, stroke 3 undone, and one element outside the picture.
    painted.Stroke(0, 0) = 1;    painted.ColorPlane(0, 0) = 3;
    painted.Stroke(399, 0) = 2;  painted.ColorPlane(399, 0) = 12;
    painted.Stroke(5, 299) = -3; painted.ColorPlane(5, 299) = -7;
    // (400, 300) lies past the 400 x 300 picture, yet it is still stored.
    painted.Stroke(400, 300) = 2; painted.ColorPlane(400, 300) = 4;
    const store::Bytes bytes = store::EncodePaintMask(painted.PaintMask);
    const std::string b(bytes.begin(), bytes.end());
    // The file holds two planes of 401 x 301 int16 elements: 2 * 2 * 120701 = 482804 bytes, with
    // the colour plane starting at 241402.
    ASSERT_EQ(b.size(), 482804u);
    put("house.msk", b);
    const size_t undone = 2 * (5 + 401 * 299);   // little-endian, x fastest, stroke plane first
    // -3 is 0xFFFD, stored as FD then FF; -7 in the colour plane is stored as F9 FF.
    const std::pair<size_t, int> expected[] = {{0, 1}, {1, 0}, {2, 0}, {2 * 399, 2}, {undone, 0xFD}, {undone + 1, 0xFF},
                                               {241402, 3}, {241402 + undone, 0xF9}, {2 * (400 + 401 * 300), 2}, {241402 + 2 * (400 + 401 * 300), 4}};
    for (const auto& [offset, value] : expected) EXPECT_EQ(static_cast<uint8_t>(b[offset]), value) << offset;
    ASSERT_EQ(store::ReadPaintMask(back, path("house.bmo")), store::MaskRead::Loaded);
    EXPECT_EQ(back.PaintMask, painted.PaintMask);
}

TEST_F(MaskFile, ShortOrMissingFileFillsOnlyWhatItHas) {
    // Four blank elements and a stray half.
    put("short.msk", std::string("\0\0\0\0\0\0\0\0\x09", 9));
    Workspace ws;
    // Setting elements 0..4 to 55 shows which ones the read overwrites: the eight full bytes fill
    // four elements, and the lone 0x09 byte is dropped.
    for (int x = 0; x <= 4; ++x) ws.Stroke(x, 0) = 55;
    ASSERT_EQ(store::ReadPaintMask(ws, path("short.bmo")), store::MaskRead::Loaded);
    EXPECT_EQ(std::vector<int16_t>(ws.PaintMask.begin(), ws.PaintMask.begin() + 5), std::vector<int16_t>({0, 0, 0, 0, 55}));
    // A missing file leaves the mask as it was.
    EXPECT_EQ(store::ReadPaintMask(ws, path("none.bmo")), store::MaskRead::Missing);
    EXPECT_EQ(ws.Stroke(4, 0), 55);
}

// A stroke plane no save writes: a number below the counter's range, or a
// stroke whose colour plane names no box (as a renamed text file gives).
TEST_F(MaskFile, StrokePlaneNoSaveWritesIsBroken) {
    const std::string text = "Paint list\nFront door: Garage Door (red)\nTrim: white\n";
    struct Row {
        const char* name;
        int16_t stroke, color;
        bool broken;
    } rows[] = {{"undone stroke 32767", -32767, -7, false}, {"stroke 32767", 32767, 12, false},
                {"below the counter", -32768, 3, true},     {"stroke without a box", 5, 0, true}};
    // -32767 and 32767 are read back as stored. -32768 lies below the counter's range, and stroke
    // 5 with colour 0 names no box, so both make the file Broken.
    for (const Row& row : rows) {
        Workspace painted, ws;
        painted.Stroke(20, 30) = row.stroke;
        painted.ColorPlane(20, 30) = row.color;
        const store::Bytes bytes = store::EncodePaintMask(painted.PaintMask);
        put("w.msk", std::string(bytes.begin(), bytes.end()));
        EXPECT_EQ(store::ReadPaintMask(ws, path("w.bmo")) == store::MaskRead::Broken, row.broken) << row.name;
        EXPECT_EQ(ws.Stroke(20, 30), row.broken ? 0 : row.stroke) << row.name;
    }
    put("notes.msk", text);
    Workspace ws;
    // Plain text read as int16 pairs yields such values, so the file counts as Broken.
    EXPECT_EQ(store::ReadPaintMask(ws, path("notes.bmo")), store::MaskRead::Broken);
    EXPECT_EQ(ws.Stroke(0, 0), 0);
}

TEST_F(MaskFile, ColourPlaneBeyondTheTwelveBoxesIsBroken) {
    // Colour -12 is accepted, while 13 and -13 lie beyond the twelve boxes and make the file
    // Broken.
    for (const int16_t color : {int16_t{-12}, int16_t{13}, int16_t{-13}}) {
        Workspace painted, ws;
        painted.Stroke(20, 30) = 1;
        painted.ColorPlane(20, 30) = color;
        const store::Bytes bytes = store::EncodePaintMask(painted.PaintMask);
        put("w.msk", std::string(bytes.begin(), bytes.end()));
        const bool broken = store::ReadPaintMask(ws, path("w.bmo")) == store::MaskRead::Broken;
        EXPECT_EQ(broken, color != -12) << color;
        EXPECT_EQ(ws.Stroke(20, 30), broken ? 0 : 1) << color;   // cleared, not half loaded
    }
}

} // namespace
