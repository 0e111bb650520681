#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <turbojpeg.h>

#include "imaging/HSLcolor.h"
#include "imaging/JpegWriter.h"
#include "store/ReplaceFile.h"
#include "store/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using imaging::JpegError;
using imaging::JpegProperties;

// Twelve 100-pixel cells, none grey, none the same read mirrored or with red and blue swapped.
const char* const kArt[] = {"RR.B", "GYYW", ".BGR"};
int32_t CellColor(char c) {
    using HSLcolor::JoinColor;
    const int32_t colors[] = {JoinColor(220, 30, 20),  JoinColor(20, 180, 40),   JoinColor(30, 40, 210),
                              JoinColor(240, 220, 30), JoinColor(250, 250, 245), JoinColor(90, 60, 30)};
    return colors[std::string_view("RGBYW.").find(c)];
}
Picture House(int width = 400) {
    Picture p(width, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < width; ++x) p.setPixel(x, y, CellColor(kArt[y / 100][std::min(x / 100, 3)]));
    return p;
}

// Stands in for the codec: records the calls and the record, and answers as told.
struct FakeJpeg : imaging::JpegLibrary {
    int initResult = 0;
    int writeResult = 0;
    std::vector<std::string> calls;
    JpegProperties seen;
    std::array<int, 3> firstPixel{};
    int ijlInit(JpegProperties&) override { return calls.push_back("init"), initResult; }
    int ijlWrite(JpegProperties& props, int mode) override {
        calls.push_back("write " + std::to_string(mode));
        seen = props;
        if (props.DIBBytes) firstPixel = {props.DIBBytes[0], props.DIBBytes[1], props.DIBBytes[2]};
        // A failing codec may leave half a file behind; a good one writes it whole.
        std::string error;
        store::WriteNewFile(props.JPGFile, store::Bytes{0xFF, 0xD8, 'x'}, error);
        return writeResult;
    }
    int ijlFree(JpegProperties&) override { return calls.push_back("free"), 0; }
};

using Folder = std::map<std::string, std::string>;
class JpegWriter : public TempFolder {};

TEST_F(JpegWriter, CodecGetsTheBlockAsItLies) {
    // Width, padding; the block starts with the bottom-left pixel ('.', brown) in blue, green, red.
    for (const auto& [width, pad] : {std::pair{400, 0}, {401, 1}}) {
        FakeJpeg fake;
        ASSERT_TRUE(imaging::SaveJPGpicture(House(width), path("house.jpg"), fake));
        EXPECT_EQ(fake.calls, (std::vector<std::string>{"init", "write 8", "free"}));
        const JpegProperties& p = fake.seen;
        EXPECT_EQ(std::tuple(p.DIBWidth, p.DIBHeight, p.DIBPadBytes, p.JPGWidth, p.JPGHeight, p.jquality),
                  std::tuple(width, -300, pad, width, 300, 90));
        EXPECT_EQ(fake.firstPixel, (std::array<int, 3>{30, 60, 90}));
        // The codec writes beside the target, never over it.
        EXPECT_EQ(fs::path(p.JPGFile).parent_path(), dir);
        EXPECT_NE(p.JPGFile, path("house.jpg"));
        EXPECT_EQ(files(), (Folder{{"house.jpg", "\xFF\xD8x"}}));
    }
}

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
            imaging::SaveJPGpicture(House(), path("old.jpg"), fake);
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

// The real codec refusing an empty surface, and running out of room (the
// file size limit stands in for a full disk): nothing new is left behind.
TEST_F(JpegWriter, CodecFailuresKeepTheOldFileByteForByte) {
    const std::string old(5000, 'o');
    put("full.jpg", old);
    auto saveError = [](const std::function<void()>& save) -> std::string {
        try {
            save();
        } catch (const JpegError& e) {
            return std::to_string(e.number()) + " " + e.what();
        }
        return "no error";
    };
    DibSurface empty;
    EXPECT_FALSE(empty.Create(0, 300));
    EXPECT_EQ(saveError([&] { imaging::SaveJPG(empty, path("none.jpg"), 90); }),
              "26001 Failed to save to JPG " + std::to_string(imaging::kJpegBadProperties));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const rlimit lower = {1000, previous.rlim_max};  // a JPEG of the house needs more
    setrlimit(RLIMIT_FSIZE, &lower);
    const std::string full = saveError([&] { imaging::SaveJPGpicture(House(), path("full.jpg")); });
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_EQ(full, "26001 Failed to save to JPG " + std::to_string(imaging::kJpegFileFailed));
    EXPECT_EQ(files(), (Folder{{"full.jpg", old}}));
}

TEST_F(JpegWriter, ReplacedFileKeepsItsTimesAndPermissions) {
    put("house.jpg", "old", 0640);
    const timespec times[2] = {{1000000000, 123456789}, {900000000, 987654321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path("house.jpg").c_str(), times, 0), 0);
    ASSERT_TRUE(imaging::SaveJPGpicture(House(), path("house.jpg")));
    struct stat st {};
    ASSERT_EQ(::stat(path("house.jpg").c_str(), &st), 0);
    EXPECT_EQ(std::tuple(st.st_mode & 07777, st.st_atim.tv_sec, st.st_atim.tv_nsec, st.st_mtim.tv_sec, st.st_mtim.tv_nsec),
              std::tuple(0640u, times[0].tv_sec, times[0].tv_nsec, times[1].tv_sec, times[1].tv_nsec));
    // A new name gets what any new file gets, not the private mode of a temporary.
    struct stat reference {};
    std::string error;
    ASSERT_TRUE(store::WriteNewFile(path("reference"), {}, error));
    ASSERT_EQ(::stat(path("reference").c_str(), &reference), 0);
    ASSERT_TRUE(imaging::SaveJPGpicture(House(), path("new.jpg")));
    ASSERT_EQ(::stat(path("new.jpg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, reference.st_mode & 07777);
}

TEST_F(JpegWriter, FileDecodesBackToThePictureAtQualityNinety) {
    ASSERT_TRUE(imaging::SaveJPGpicture(House(), path("house.jpg")));
    const std::string jpeg = Read(path("house.jpg"));
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.data());
    tjhandle decoder = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    ASSERT_EQ(tjDecompressHeader3(decoder, data, jpeg.size(), &width, &height, &subsampling, &colorspace), 0);
    ASSERT_EQ(std::pair(width, height), std::pair(400, 300));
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

} // namespace
