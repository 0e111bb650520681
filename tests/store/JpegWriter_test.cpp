#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include "imaging/HSLcolor.h"
#include "store/JpegWriter.h"
#include "store/ReplaceFile.h"
#include "store/TempFolder.h"

namespace {

using store::JpegError;
using store::JpegProperties;

// Twelve 100-pixel cells, none grey, none the same read mirrored or with red and blue swapped.
const char* const kArt[] = {"RR.B", "GYYW", ".BGR"};
int32_t CellColor(char c) {
    using HSLcolor::JoinColor;
    const int32_t colors[] = {JoinColor(220, 30, 20),  JoinColor(20, 180, 40),   JoinColor(30, 40, 210),
                              JoinColor(240, 220, 30), JoinColor(250, 250, 245), JoinColor(90, 60, 30)};
    return colors[std::string_view("RGBYW.").find(c)];
}
Picture House() {
    Picture p(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) p.setPixel(x, y, CellColor(kArt[y / 100][x / 100]));
    return p;
}

// Stands in for the codec: records the calls and answers as told.
struct FakeJpeg : store::JpegLibrary {
    int initResult = 0;
    int writeResult = 0;
    std::vector<std::string> calls;
    int ijlInit(JpegProperties&) override { return calls.push_back("init"), initResult; }
    int ijlWrite(JpegProperties& props, int mode) override {
        calls.push_back("write " + std::to_string(mode));
        // A failing codec may leave half a file behind; a good one writes it whole.
        std::string error;
        store::WriteNewFile(props.JPGFile, store::Bytes{0xFF, 0xD8, 'x'}, error);
        return writeResult;
    }
    int ijlFree(JpegProperties&) override { return calls.push_back("free"), 0; }
};

using Folder = std::map<std::string, std::string>;
class JpegWriter : public TempFolder {};

TEST_F(JpegWriter, FailuresRaiseTheirTextsAndKeepTheOldFile) {
    const struct { int init, write; mode_t mode; int number; const char* text; std::vector<std::string> calls; } rows[] = {
        {-5, 0, 0644, 26001, "Failed to initialise the IJL library: -5", {"init"}},
        {0, -7, 0644, 26001, "Failed to save to JPG -7", {"init", "write 8", "free"}},
        {0, 0, 0444, 75, "is read-only", {"init", "free"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        put("old.jpg", "old picture", row.mode);
        FakeJpeg fake;
        fake.initResult = row.init;
        fake.writeResult = row.write;
        try {
            store::SaveJPGpicture(House(), path("old.jpg"), fake);
            ADD_FAILURE() << "no error";
        } catch (const JpegError& e) {
            EXPECT_EQ(e.number(), row.number);
            EXPECT_NE(std::string(e.what()).find(row.text), std::string::npos) << e.what();
            EXPECT_EQ(e.source(), "tintrolla.mIntelJPEGLibrary");
        }
        EXPECT_EQ(fake.calls, row.calls);
        EXPECT_EQ(files(), (Folder{{"old.jpg", "old picture"}}));
        ::chmod(path("old.jpg").c_str(), 0644);
    }
}

// The real codec running out of room (the file size limit stands in for a
// full disk): nothing new is left behind.
TEST_F(JpegWriter, CodecFailuresKeepTheOldFileByteForByte) {
    const std::string old(5000, 'o');
    put("full.jpg", old);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const rlimit lower = {1000, previous.rlim_max};  // a JPEG of the house needs more
    setrlimit(RLIMIT_FSIZE, &lower);
    std::string full = "no error";
    try {
        store::SaveJPGpicture(House(), path("full.jpg"));
    } catch (const JpegError& e) {
        full = std::to_string(e.number()) + " " + e.what();
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_EQ(full, "26001 Failed to save to JPG " + std::to_string(store::kJpegFileFailed));
    EXPECT_EQ(files(), (Folder{{"full.jpg", old}}));
}

TEST_F(JpegWriter, FileDecodesBackToThePictureAtQualityNinety) {
    ASSERT_TRUE(store::SaveJPGpicture(House(), path("house.jpg")));
    const std::string jpeg = Read(path("house.jpg"));
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.data());
    tjhandle decoder = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    ASSERT_EQ(tjDecompressHeader3(decoder, data, jpeg.size(), &width, &height, &subsampling, &colorspace), 0);
    ASSERT_EQ(std::pair(width, height), std::pair(400, 300));
    // Colour at half resolution both ways (4:2:0), as every camera JPEG: a
    // third smaller than 4:4:4.
    EXPECT_EQ(subsampling, TJSAMP_420);
    std::vector<unsigned char> rgb(400 * 300 * 3);
    ASSERT_EQ(tjDecompress2(decoder, data, jpeg.size(), rgb.data(), 400, 0, 300, TJPF_RGB, 0), 0);
    tjDestroy(decoder);
    // The middle of every cell holds its colour: none mirrored, none with red and blue swapped.
    for (int y = 50; y < 300; y += 100)
        for (int x = 50; x < 400; x += 100) {
            const HSLcolor::RGB want = HSLcolor::SplitColor(CellColor(kArt[y / 100][x / 100]));
            const unsigned char* got = &rgb[static_cast<size_t>(3 * (x + 400 * y))];
            EXPECT_LE(std::max({std::abs(got[0] - want.red), std::abs(got[1] - want.green), std::abs(got[2] - want.blue)}), 8)
                << x << "," << y;
        }
    // Quality 90 scales the last luminance entry, 99, to (99 * 20 + 50) / 100
    // = 20; qualities 89 and 91 would give 22 and 18.
    const size_t table = jpeg.find("\xFF\xDB");
    ASSERT_LT(table + 68, jpeg.size());
    EXPECT_EQ(static_cast<uint8_t>(jpeg[table + 68]), 20);
}

// A wall with grain: flat cells code alike with either DCT, so the export's
// choice shows only on texture.
Picture Grain() {
    Picture p(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) p.setPixel(x, y, HSLcolor::JoinColor((x * 37 + y * 11) % 256, (x * y * 7) % 256, (y * 53 + x) % 256));
    return p;
}
std::string Encode(const Picture& picture, int flags) {
    std::vector<unsigned char> bgr;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const HSLcolor::RGB c = HSLcolor::SplitColor(picture.pixel(x, y));
            bgr.insert(bgr.end(), {static_cast<unsigned char>(c.blue), static_cast<unsigned char>(c.green),
                                   static_cast<unsigned char>(c.red)});
        }
    tjhandle codec = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(codec, bgr.data(), picture.width(), 0, picture.height(), TJPF_BGR, &jpeg, &size, TJSAMP_420, 90, flags);
    std::string bytes(reinterpret_cast<const char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(codec);
    return bytes;
}

// The accurate DCT keeps the file nearer the view than the fast one.
TEST_F(JpegWriter, ExportUsesTheAccurateDct) {
    ASSERT_TRUE(store::SaveJPGpicture(Grain(), path("grain.jpg")));
    const std::string file = Read(path("grain.jpg"));
    ASSERT_NE(Encode(Grain(), 0), Encode(Grain(), TJFLAG_ACCURATEDCT));
    EXPECT_EQ(file, Encode(Grain(), TJFLAG_ACCURATEDCT));
}

} // namespace
