// The full-size photo as JPEG bytes and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "imaging/HSLcolor.h"
#include "imaging/MasterJpeg.h"

namespace {

// Brick red on the left, door blue on the right, a soft ramp of green down.
Picture Sample(int w, int h) {
    Picture p(w, h);
    // The green channel rises by one per row, so at h = 48 it ends at 40 + 47 = 87 on the brick
    // side and 60 + 47 = 107 on the door side; heights above 196 would push the door's green past
    // 255.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, x < w / 2 ? HSLcolor::JoinColor(200, 40 + y, 30) : HSLcolor::JoinColor(30, 60 + y, 190));
    return p;
}

// JPEG is lossy, so the round trip is judged by the mean absolute difference per channel, which
// may be at most 2 levels, not by exact equality.
TEST(MasterJpeg, RoundTripKeepsSizeAndColours) {
    const Picture in = Sample(64, 48);
    const std::vector<uint8_t> bytes = imaging::EncodeJpeg(in);
    ASSERT_FALSE(bytes.empty());
    Picture out;
    std::string error;
    ASSERT_TRUE(imaging::DecodeJpeg(bytes.data(), bytes.size(), out, error)) << error;
    ASSERT_EQ(out.width(), 64);
    ASSERT_EQ(out.height(), 48);
    double difference = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const HSLcolor::RGB a = HSLcolor::SplitColor(in.pixel(x, y)), b = HSLcolor::SplitColor(out.pixel(x, y));
            difference += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
            // Decoded pixels must carry nothing above the 24 colour bits.
            ASSERT_EQ(out.pixel(x, y) & ~0xFFFFFF, 0) << "a colour value has no fourth byte";
        }
    // 3 * 64 * 48 = 9216 channel values, so this is the mean error per channel.
    EXPECT_LE(difference / (3 * 64 * 48), 2.0);
}

TEST(MasterJpeg, RefusesWhatIsNotAWholeJpegOfAllowedSize) {
    const std::vector<uint8_t> good = imaging::EncodeJpeg(Sample(40, 10));
    const std::string text = "not a picture at all";
    struct Row { const char* name; std::vector<uint8_t> bytes; int longest; };
    // The last row is a sound 40-pixel-wide JPEG with a longest-side limit of 32, so only the size
    // check can refuse it.
    const Row rows[] = {
        {"empty", {}, 4000},
        {"text", {text.begin(), text.end()}, 4000},
        {"cut in half", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}, 4000},
        {"wider than allowed", good, 32},
    };
    for (const Row& r : rows) {
        // This marker colour shows that a refused decode leaves the output picture untouched.
        Picture out(1, 1, 0x123456);
        std::string error;
        EXPECT_FALSE(imaging::DecodeJpeg(r.bytes.data(), r.bytes.size(), out, error, r.longest)) << r.name;
        EXPECT_FALSE(error.empty()) << r.name;
        EXPECT_EQ(out.pixel(0, 0), 0x123456) << r.name;
    }
}

} // namespace
