// The full-size photo kept beside the work picture: its size, its cut and
// the scaling of it to the size a view shows.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "imaging/HSLcolor.h"
#include "store/Fit.h"

namespace {

TEST(MasterSize, KeepsTheCutUpTo4000PixelsASide) {
    struct Row { int w, h; store::PictureSize expected; };
    const Row rows[] = {
        {6000, 4000, {4000, 2667}},  // 24 MP, 3:2
        {4000, 3000, {4000, 3000}},  // exactly 12 MP
        {2000, 8000, {1000, 4000}},  // a tall panorama
        {1200, 900, {1200, 900}},    // smaller than the cap: its own pixels
        {8001, 1, {4000, 1}},        // never a side of 0
        {0, 300, {0, 300}},
    };
    for (const Row& r : rows) EXPECT_EQ(store::MasterSize(r.w, r.h), r.expected) << r.w << " x " << r.h;
}

// A 1000 x 500 photo as 0xAARRGGBB words: each column's red is its x / 4,
// blue its row / 2, green 7.
struct Decoded {
    int width, height;
    std::vector<uint32_t> words;
    Decoded(int w, int h) : width(w), height(h), words(static_cast<size_t>(w) * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                words[static_cast<size_t>(x + w * y)] = 0xFF000000u | (x / 4u) << 16 | 7u << 8 | y / 2u;
    }
    store::PixelBuffer buffer() const { return {words.data(), width, height, width}; }
};

// Cropped, 167 columns go each side as the work picture's crop has it;
// stretched, the whole photo stays; a reduced decode keeps what it has.
TEST(FitMaster, KeepsTheWorkPicturesCutAtFullResolution) {
    struct Row { int decodedWidth; bool autoCrop; int width, height; int32_t topLeft, bottomRight; };
    const Row rows[] = {
        {1000, true, 666, 500, HSLcolor::JoinColor(167 / 4, 7, 0), HSLcolor::JoinColor(832 / 4, 7, 499 / 2)},
        {1000, false, 1000, 500, HSLcolor::JoinColor(0, 7, 0), HSLcolor::JoinColor(999 / 4, 7, 499 / 2)},
        {500, true, 333, 250, 0, 0},  // its size only
    };
    for (const Row& r : rows) {
        const Decoded photo(r.decodedWidth, r.decodedWidth / 2);
        const Picture master = store::FitMaster(photo.buffer(), 1000, 500, r.autoCrop);
        ASSERT_EQ(std::tuple(master.width(), master.height()), std::tuple(r.width, r.height)) << r.decodedWidth << r.autoCrop;
        if (r.topLeft != 0) {
            EXPECT_EQ(std::tuple(master.pixel(0, 0), master.pixel(r.width - 1, r.height - 1)), std::tuple(r.topLeft, r.bottomRight));
        }
    }
}

TEST(FitMaster, BreathesBetweenBandsAndCanBeAbandoned) {
    const Decoded photo(1000, 500);
    int calls = 0;
    const Picture whole = store::FitMaster(photo.buffer(), 1000, 500, false, [&] { return ++calls > 0; });
    EXPECT_GE(calls, 3);
    EXPECT_EQ(whole.height(), 500);
    calls = 0;
    const Picture abandoned = store::FitMaster(photo.buffer(), 1000, 500, false, [&] { return ++calls < 2; });
    EXPECT_EQ(abandoned.width(), 0);
    EXPECT_EQ(calls, 2);
}

// A decode left unturned gives the master its upright twin would, cropped
// or whole, within a level of rounding.
TEST(FitMaster, TurnedDecodeGivesTheUprightMaster) {
    const Decoded upright(1000, 500);
    std::vector<uint32_t> unturned(upright.words.size());  // 500 x 1000, turned back a quarter
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 1000; ++x) unturned[static_cast<size_t>(y + 500 * (999 - x))] = upright.words[static_cast<size_t>(x + 1000 * y)];
    for (const bool autoCrop : {true, false}) {
        SCOPED_TRACE(autoCrop ? "cropped" : "whole");
        const Picture expected = store::FitMaster(upright.buffer(), 1000, 500, autoCrop);
        const Picture turned = store::FitMasterTurned({unturned.data(), 500, 1000, 500}, 1000, 500, autoCrop);
        ASSERT_EQ(turned.width(), expected.width());
        ASSERT_EQ(turned.height(), expected.height());
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                for (int s = 0; s < 24; s += 8)
                    worst = std::max(worst, std::abs(((turned.pixel(x, y) >> s) & 0xFF) - ((expected.pixel(x, y) >> s) & 0xFF)));
        EXPECT_LE(worst, 1);
    }
}

TEST(ScalePicture, AveragesEachChannelInItsPlace) {
    Picture p(2, 1);
    p.setPixel(0, 0, HSLcolor::JoinColor(200, 10, 0));
    p.setPixel(1, 0, HSLcolor::JoinColor(100, 30, 50));
    EXPECT_EQ(store::ScalePicture(p, 1, 1).pixel(0, 0), HSLcolor::JoinColor(150, 20, 25));
}

} // namespace
