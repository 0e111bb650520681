// Schemes side by side: a tile drawn with another scheme is what loading
// that scheme shows, drawing it changes nothing, and the grid gives the
// largest tiles the screen holds.
#include "scheme/SchemeCompare.h"

#include <gtest/gtest.h>

#include <tuple>

#include "paint/MasterScene.h"
#include "scheme/ColorScheme.h"
#include "scheme/SchemeFile.h"

namespace {

using namespace painttest;

// What drawing a tile must leave as it was.
auto Snapshot(const Workspace& ws) {
    return std::make_tuple(ws.Boxes, ws.PaintMask, ws.Picture1, ws.PaintHue, ws.PaintSat, ws.PaintLum, ws.RefLum,
                           ws.CurrentColor, ws.StrokeNumber);
}

// Scheme B against the work's own boxes 1 (blue, with reference) and 2
// (red, with reference), both painted.
struct SchemeCase {
    const char* name;
    bool blend;
    void (*make)(ColorBoxes&);
};

// A green door and a yellow trim, each with a reference.
void DoorAndTrim(ColorBoxes& b) {
    b[1] = {"Door", HSLcolor::JoinColor(20, 150, 60), HSLcolor::JoinColor(120, 110, 90)};
    b[2] = {"Trim", HSLcolor::JoinColor(240, 220, 120), HSLcolor::JoinColor(200, 190, 150)};
}

const SchemeCase kSchemes[] = {
    {"new colours and references", true, DoorAndTrim},
    {"a painted box without a reference shows the photo", true, [](ColorBoxes& b) { DoorAndTrim(b), b[2].reference = 0; }},
    {"a reference without a colour", true,
     [](ColorBoxes& b) {
         b[1] = {"", kButtonFace, HSLcolor::JoinColor(90, 80, 70)};
         b[2] = {"Trim", HSLcolor::JoinColor(60, 40, 140), HSLcolor::JoinColor(180, 170, 140)};
     }},
    {"an empty scheme", true, [](ColorBoxes&) {}},
    {"card paints and unpainted boxes", true,
     [](ColorBoxes& b) {
         DoorAndTrim(b);
         b[1].paint = {"Fern", "G-12", "Maker"};
         b[7] = {"Shed", HSLcolor::JoinColor(10, 10, 200), HSLcolor::JoinColor(100, 100, 100)};
     }},
    {"borders unblended", false, DoorAndTrim},
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class WithScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(WithScheme, DrawsWhatLoadingTheSchemeShowsAndChangesNothing) {
    const SchemeCase& c = GetParam();
    MasterScene scene(DrawMaster(Workspace::kWidth * 2, Workspace::kHeight * 2,
                                 [](int x, int y) { return Room(x * 2, y * 2); }));
    scene.ws.BlendEdges = c.blend;
    PaintRandomly(scene, 11);
    scene.engine.RefreshAll();
    ColorBoxes other;
    c.make(other);
    const std::vector<uint8_t> bytes = SchemeFile::Encode(other);
    ColorBoxes boxes;
    std::string problem;
    ASSERT_TRUE(SchemeBoxes(bytes, boxes, problem)) << problem;

    const auto before = Snapshot(scene.ws);
    const Picture current = scene.Render();
    const Picture tile = schemes::RenderWithScheme(scene.master, scene.ws, boxes);
    EXPECT_TRUE(Snapshot(scene.ws) == before) << "drawing a tile changed the work";
    EXPECT_FALSE(tile == current) << "the scheme must paint differently for the case to tell";

    ASSERT_TRUE(LoadScheme(scene.ws, bytes, problem)) << problem;
    scene.engine.RefreshAll();
    const Picture loaded = scene.Render();
    EXPECT_TRUE(tile == loaded);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WithScheme, ::testing::ValuesIn(kSchemes), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A damaged scheme gives no boxes and says why, as loading it does.
TEST(SchemeBoxes, ADamagedFileGivesNoBoxes) {
    ColorBoxes boxes;
    boxes[3].name = "kept";
    std::string problem;
    EXPECT_FALSE(SchemeBoxes({1, 0, 'A'}, boxes, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(boxes[3].name, "kept");
}

// The tiles of several schemes come from one scaled photo: each equals the
// scheme drawn over that photo, and the current one equals the view's render.
TEST(RenderCompare, OneTilePerSchemeAtTheTileSize) {
    MasterScene scene(DrawMaster(Workspace::kWidth * 3, Workspace::kHeight * 3,
                                 [](int x, int y) { return Room(x * 4 / 3, y * 4 / 3); }));
    PaintRandomly(scene, 4);
    ColorBoxes green = scene.ws.Boxes;
    green[1].color = HSLcolor::JoinColor(20, 150, 60);
    const std::vector<Picture> tiles = schemes::RenderCompare(scene.master, scene.ws, {scene.ws.Boxes, green}, 320, 240);
    ASSERT_EQ(tiles.size(), 2u);
    const Picture scaled = store::ScalePicture(scene.master, 320, 240);
    EXPECT_TRUE(tiles[0] == master::RenderWhole(scaled, scene.ws));
    EXPECT_TRUE(tiles[1] == schemes::RenderWithScheme(scaled, scene.ws, green));
    EXPECT_FALSE(tiles[0] == tiles[1]);
}

// Without a master the tiles come from the part of the photo the work covers.
TEST(ComparePhoto, TheMasterElseTheWorksOwnPhoto) {
    Workspace ws;
    ws.Picture2 = DrawMaster(Workspace::kWidth, Workspace::kHeight, [](int x, int y) { return x + 1000 * y; });
    const Picture master(800, 500, 0x123456);
    Picture made;
    EXPECT_EQ(&schemes::ComparePhoto(master, ws, made), &master);
    EXPECT_EQ(&schemes::ComparePhoto({}, ws, made), &ws.Picture2);
    ws.MaxX = 199.0f;
    ws.MaxY = 99.0f;
    const Picture& cut = schemes::ComparePhoto({}, ws, made);
    EXPECT_EQ(&cut, &made);
    ASSERT_EQ(std::make_pair(cut.width(), cut.height()), std::make_pair(200, 100));
    EXPECT_EQ(cut.pixel(199, 99), 199 + 1000 * 99);
    EXPECT_EQ(cut.pixel(0, 50), 50000);
}

// Grids worked out by hand: each column count tried, the largest tile kept.
TEST(LayoutCompare, TheLargestTilesTheAreaHolds) {
    struct Row {
        const char* name;
        int count, photoW, photoH, width, height, caption, gap;
        schemes::CompareLayout expected;
    };
    const Row rows[] = {
        // 2 columns: cells 956 x 476 -> 634 x 476 (3 columns tie, the first is kept).
        {"four on a wide screen", 4, 4, 3, 1920, 1000, 20, 8, {2, 2, 634, 476}},
        // Side by side 956 x 980 beats stacked 1920 x 476.
        {"two side by side", 2, 4, 3, 1920, 1000, 20, 8, {2, 1, 956, 717}},
        {"two stacked on a tall area", 2, 4, 3, 600, 1000, 0, 0, {1, 2, 600, 450}},
        // 3:2 in 800 x 600: 2 x 2 cells of 400 x 300 hold 400 x 266.
        {"three of a 3:2 photo", 3, 3, 2, 800, 600, 0, 0, {2, 2, 400, 266}},
        {"one alone", 1, 4, 3, 800, 600, 0, 0, {1, 1, 800, 600}},
        {"nothing fits", 4, 4, 3, 10, 10, 20, 8, {0, 0, 0, 0}},
        {"no tiles", 0, 4, 3, 800, 600, 0, 0, {0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        const schemes::CompareLayout l = schemes::LayoutCompare(r.count, r.photoW, r.photoH, r.width, r.height, r.caption, r.gap);
        EXPECT_EQ(std::tie(l.columns, l.rows, l.tileWidth, l.tileHeight),
                  std::tie(r.expected.columns, r.expected.rows, r.expected.tileWidth, r.expected.tileHeight))
            << r.name;
    }
}

} // namespace
