#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <tuple>

#include "imaging/DibSurface.h"
#include "imaging/HSLcolor.h"

namespace {

using HSLcolor::JoinColor;

// A picture where every pixel differs from its mirror images and red differs from blue.
Picture Ramp(int width, int height) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.setPixel(x, y, JoinColor(x % 251, y % 241, 7 + (3 * x + 5 * y) % 200));
    return p;
}

// Blue, green and red at byte `offset` of the block.
std::array<int, 3> BytesAt(const DibSurface& s, size_t offset) {
    const uint8_t* p = s.DIBSectionBitsPtr() + offset;
    return {p[0], p[1], p[2]};
}

TEST(DibSurface, PictureRowsLieBottomUpInBlueGreenRed) {
    const Picture picture = Ramp(400, 300);
    DibSurface s;
    s.CreateFromPicture(picture);
    ASSERT_TRUE(s.live());
    EXPECT_EQ(std::tuple(s.Width(), s.Height(), s.BytesPerScanLine()), std::tuple(400, 300, 1200));
    // Top left (0, 0) at the start of the last memory row; bottom left (0, 299)
    // first, blue (1495 % 200) + 7; top right (399, 0) last, blue (1197 % 200) + 7.
    EXPECT_EQ(BytesAt(s, 299 * 1200), (std::array<int, 3>{7, 0, 0}));
    EXPECT_EQ(BytesAt(s, 0), (std::array<int, 3>{102, 58, 0}));
    EXPECT_EQ(BytesAt(s, 299 * 1200 + 3 * 399), (std::array<int, 3>{204, 0, 148}));
    Picture back(400, 300);
    s.PaintPicture(back);
    EXPECT_EQ(back, picture);
    // An odd width, whose rows carry a pad byte, comes back as well.
    s.CreateFromPicture(Ramp(401, 3));
    Picture odd(401, 3);
    s.PaintPicture(odd);
    EXPECT_EQ(odd, Ramp(401, 3));
}

TEST(DibSurface, RowsArePaddedToFourBytesAndSizesBeyondThirtyTwoBitsRefused) {
    for (const auto& [width, stride] : {std::pair{1, 4}, {2, 8}, {3, 12}, {4, 12}, {401, 1204}}) {
        DibSurface s;
        ASSERT_TRUE(s.Create(width, 3));
        EXPECT_EQ(std::pair(s.BytesPerScanLine(), s.ImageSize()), std::pair(stride, 3 * stride)) << width;
    }
    for (const auto& [width, height] : {std::pair{715827882, 1}, {INT32_MAX, 1}, {40000, 20000}, {400, INT32_MAX}}) {
        DibSurface s;
        ASSERT_TRUE(s.Create(4, 2));
        EXPECT_THROW(s.Create(width, height), std::overflow_error) << width << " x " << height;
        EXPECT_TRUE(!s.live() && s.Width() == 4) << width << " x " << height;
    }
    // Sizes the platform refuses: no block, the size kept.
    DibSurface s;
    EXPECT_FALSE(s.Create(0, 5));
    EXPECT_FALSE(s.Create(-3, 5));
    EXPECT_TRUE(s.DIBSectionBitsPtr() == nullptr && s.Width() == -3);
}

} // namespace
