#include "imaging/TitleHue.h"

#include <gtest/gtest.h>

#include <vector>

// Each redraw turns the background as first drawn, so after 128 redraws the
// picture comes back exactly and greys never take a colour.
TEST(TitleHue, BackgroundComesRoundExactlyAfter128Redraws) {
    const std::vector<int32_t> background = {0x3C6EE6, 0x8CCD96, 0xEBC3A0, 0xC8AAF0, 0x808080};
    std::vector<std::vector<int32_t>> frames;
    for (int redraw = 0, turn = 0; redraw < 256; ++redraw) {
        turn = TitleHue::NextTurn(turn);
        TitleHue::TurnHues(background.data(), frames.emplace_back(background.size()).data(), background.size(), turn);
        EXPECT_EQ(frames.back().back(), 0x808080);
    }
    for (size_t k = 0; k < 128; ++k) EXPECT_EQ(frames[k], frames[k + 128]) << k;
    EXPECT_NE(frames[63], frames[127]);
}
