#include "scheme/CardCatalogue.h"

#include <gtest/gtest.h>

#include "scheme/CardStore.h"
#include "store/TempFolder.h"

using namespace cards;

namespace {

std::vector<ColorCard> TwoCards() {
    return {{"Harbour Paints", {{"Deep Harbour", "HB 104", 0x804000}, {"Whitewash", "HB 001", 0xF4F6F8}, {"Café Crème", "HB 210", 0xB4D2E6}}},
            {"Farben Müller", {{"ÉCRU", "FM-7", 0xC8DCE8}, {"Hafenblau", "FM-104", 0x7A3A05}, {"Schiefer", "", 0x504840}}}};
}

// What the user types, letter by letter, and the entries it leaves:
// 0-2 are on Harbour Paints, 3-5 on Farben Müller.
TEST(CardCatalogue, SearchFiltersByNameCodeOrCard) {
    const Catalogue all(TwoCards());
    const struct { const char* typed; std::vector<size_t> found; } rows[] = {
        {"", {0, 1, 2, 3, 4, 5}},
        {"  ", {0, 1, 2, 3, 4, 5}},
        {"harb", {0, 1, 2}},          // card name, any case
        {"104", {0, 4}},              // codes
        {"hb 104", {0}},              // every word must match
        {"104 hb", {0}},              // in any order
        {"CRÈME", {2}},               // Latin-1 capitals
        {"écru", {3}},
        {"müller haf", {4}},
        {"104harbour", {}},           // a word never runs across two fields
        {"blau harbour", {}},
        {"ww", {}},
    };
    for (const auto& r : rows) EXPECT_EQ(all.search(r.typed), r.found) << r.typed;
    EXPECT_EQ(all.paintOf(4), (CardPaint{"Hafenblau", "FM-104", "Farben Müller"}));
    EXPECT_EQ(Catalogue().search("x"), std::vector<size_t>{});
}

// Deep Harbour (0x804000) and Hafenblau (0x7A3A05) are close blues;
// the two whites are nearer to a white than any of them.
TEST(CardCatalogue, NearestColoursByCIEDE2000) {
    const Catalogue all(TwoCards());
    const std::vector<Catalogue::Near> blue = all.nearest(0x7A3A04, 3);
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_EQ(std::vector<size_t>({blue[0].entry, blue[1].entry}), (std::vector<size_t>{4, 0}));
    EXPECT_LT(blue[0].difference, blue[1].difference);
    EXPECT_LT(blue[1].difference, blue[2].difference);
    EXPECT_EQ(all.nearest(0xF4F6F8, 1)[0].entry, 1u);
    EXPECT_EQ(all.nearest(0xF4F6F8, 1)[0].difference, 0.0);
    EXPECT_EQ(all.nearest(0, 50).size(), 6u);
    // Equal colours keep the list's order.
    const Catalogue twins({{"A", {{"x", "", 0x101010}}}, {"B", {{"y", "", 0x101010}}}});
    EXPECT_EQ(twins.nearest(0x111111, 2)[0].entry, 0u);
}

class CardStoreTest : public TempFolder {};

TEST_F(CardStoreTest, CardsAreKeptUnderTheirOwnNames) {
    const std::string folder = path("data/cards");  // not there yet
    EXPECT_TRUE(LoadCards(folder).cards.empty());
    EXPECT_TRUE(LoadCards(folder).problems.empty());
    std::string problem;
    for (const ColorCard& card : TwoCards()) ASSERT_TRUE(SaveCard(folder, card, problem)) << problem;
    ColorCard odd{"../.hidden/a\\b", {{"Grey (2)", "", 0x808080}}};
    ASSERT_TRUE(SaveCard(folder, odd, problem)) << problem;
    put("data/cards/broken.gpl", "GIMP Palette\n1 2\n");
    put("data/cards/notes.txt", "not a card");

    const StoredCards stored = LoadCards(folder);
    const std::vector<ColorCard> expected = {odd, TwoCards()[1], TwoCards()[0]};  // by name
    EXPECT_EQ(stored.cards, expected);
    EXPECT_EQ(stored.problems, std::vector<std::string>{"broken.gpl: Line 2 of the palette is not a colour (three numbers from 0 to 255, then a name)."});
    EXPECT_EQ(CardFilePath(folder, odd.name), folder + "/_._.hidden_a_b.gpl");

    // Saving a card again replaces it; removing it removes its file alone.
    ColorCard harbour = TwoCards()[0];
    harbour.colors.pop_back();
    ASSERT_TRUE(SaveCard(folder, harbour, problem)) << problem;
    ASSERT_TRUE(RemoveCard(folder, odd.name, problem)) << problem;
    EXPECT_FALSE(RemoveCard(folder, odd.name, problem));
    const StoredCards after = LoadCards(folder);
    ASSERT_EQ(after.cards.size(), 2u);
    EXPECT_EQ(after.cards[1], harbour);
    put("data/file", "");
    EXPECT_FALSE(SaveCard(path("data/file"), harbour, problem));
    EXPECT_FALSE(problem.empty());
}

// An import keeps the card only when the whole file reads; a file that will
// not read, or a card that cannot be written, leaves the folder as it was.
TEST_F(CardStoreTest, AnImportKeepsACardOnlyWhenTheWholeFileReads) {
    const std::string folder = path("cards");
    put("good.gpl", "GIMP Palette\nName: Coast\n1 2 3 Sand (C 1)\n");
    put("cut.gpl", "GIMP Palette\nName: Cut\n1 2 3 Sa");
    put("picture.jpg", "\xFF\xD8\xFF\xE0");
    for (const char* file : {"cut.gpl", "picture.jpg", "missing.ase"}) {
        const CardRead r = ImportCardFile(path(file), folder);
        EXPECT_FALSE(r.ok) << file;
        EXPECT_FALSE(r.problem.empty()) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    put("cards", "a file where the folder should be");
    const CardRead blocked = ImportCardFile(path("good.gpl"), folder);
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(blocked.problem.rfind("The colour card could not be kept: ", 0), 0u) << blocked.problem;
    std::filesystem::remove(folder);
    const CardRead r = ImportCardFile(path("good.gpl"), folder);
    ASSERT_TRUE(r.ok) << r.problem;
    EXPECT_EQ(LoadCards(folder).cards, (std::vector<ColorCard>{{"Coast", {{"Sand", "C 1", 0x030201}}}}));
}

} // namespace
