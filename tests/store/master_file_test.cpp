// The fifth file of a saved work: the full-size photo kept as a JPEG, read
// back only when it is whole and shows the work's own photo.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "imaging/HSLcolor.h"
#include "imaging/MasterJpeg.h"
#include "store/Fit.h"
#include "store/MasterFile.h"
#include "store/TempFolder.h"

namespace {

// An 800 x 600 photo: a red roof over a blue-green wall with a dark window,
// shaded from left to right, so that a turned or swapped copy stands apart.
Picture House(int w = 800, int h = 600) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int shade = x * 60 / w;
            int32_t c = HSLcolor::JoinColor(60 + shade, 150 + shade / 2, 170);  // wall
            if (y < h / 3 + (x - w / 2) / 4) c = HSLcolor::JoinColor(190 + shade, 40, 30);  // roof
            if (x > w / 8 && x < w / 4 && y > h / 2 && y < h * 3 / 4) c = HSLcolor::JoinColor(20, 25, 40);  // window
            p.setPixel(x, y, c);
        }
    return p;
}

std::string Text(const store::Bytes& b) { return std::string(b.begin(), b.end()); }

class MasterFile : public TempFolder {
protected:
    // Saves work "porch" with `master` as its fifth file.
    void saveWith(const store::Bytes& master) {
        const store::WorkFiles work{{'v'}, {'p'}, {'m'}, {'s'}, master};
        std::string error;
        ASSERT_TRUE(store::SaveWorkFiles(path("porch"), work, error)) << error;
    }
};

TEST_F(MasterFile, SavedMasterReadsBackAndSavesAgainWithoutLoss) {
    const Picture master = House();
    const Picture photo = store::ScalePicture(master, 400, 300);
    const store::Bytes jpeg = store::MasterFileContent({}, master);
    ASSERT_GT(jpeg.size(), 1000u);
    saveWith(jpeg);
    const store::KeptMaster kept = store::ReadMasterFile(path("porch"), photo);
    ASSERT_TRUE(kept.present());
    EXPECT_EQ(kept.picture.width(), 800);
    EXPECT_EQ(kept.picture.height(), 600);
    EXPECT_TRUE(kept.jpeg == jpeg);
    // Unchanged, it is written back byte for byte, not encoded a second time.
    const store::Bytes again = store::MasterFileContent(kept.jpeg, kept.picture);
    EXPECT_TRUE(again == jpeg);
    saveWith(again);
    EXPECT_EQ(Read(path("porch.bmf")), Text(jpeg));
    // No master at all: no fifth file.
    EXPECT_TRUE(store::MasterFileContent({}, Picture()).empty());
}

// Each way the fifth file can be missing or bad gives no master, never a message.
TEST_F(MasterFile, MissingOrDamagedFileGivesNoMaster) {
    const Picture master = House();
    const Picture photo = store::ScalePicture(master, 400, 300);
    const store::Bytes good = imaging::EncodeJpeg(master);
    const store::Bytes tooWide = imaging::EncodeJpeg(Picture(4001, 8, 0x336699));
    Picture other = House();
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x) other.setPixel(x, y, other.pixel(other.width() - 1 - x, y) ^ 0x404040);
    const store::Bytes another = imaging::EncodeJpeg(other);
    enum class Kind { None, File, Fifo };
    struct Row {
        const char* name;
        Kind kind;
        std::string content;  // what the fifth file holds
    };
    const Row rows[] = {
        {"no fifth file (a work saved before masters)", Kind::None, ""},
        {"empty", Kind::File, ""},
        {"not a JPEG", Kind::File, "BM this is a bitmap, not a photo"},
        {"cut off halfway", Kind::File, Text(good).substr(0, good.size() / 2)},
        {"ended early inside its data", Kind::File, [&] { std::string t = Text(good); t[t.size() * 2 / 3] ^= 0xFF; t[t.size() * 2 / 3 + 1] = '\xFF'; t[t.size() * 2 / 3 + 2] = '\xD9'; return t; }()},
        {"wider than 4000 pixels", Kind::File, Text(tooWide)},
        {"the photo of another work", Kind::File, Text(another)},
        {"a FIFO under its name", Kind::Fifo, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(path("porch.bmf"));
        if (row.kind == Kind::Fifo) { ASSERT_EQ(::mkfifo(path("porch.bmf").c_str(), 0644), 0); }
        if (row.kind == Kind::File) put("porch.bmf", row.content);
        const store::KeptMaster kept = store::ReadMasterFile(path("porch"), photo);
        EXPECT_FALSE(kept.present());
        EXPECT_TRUE(kept.jpeg.empty());
    }
}

} // namespace
