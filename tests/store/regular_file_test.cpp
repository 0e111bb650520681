// Only regular files are read: a FIFO nobody writes to, or a device such as
// /dev/zero behind a harmless name, is refused at once by every reader.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "scheme/FileBytes.h"
#include "store/MaskFile.h"
#include "store/RegularFile.h"
#include "store/TempFolder.h"

namespace {

class RegularFile : public TempFolder {
protected:
    // Makes `name` as the kind given: "fifo", "device" (a link to /dev/zero),
    // "folder", or a plain file holding "plain".
    void make(const std::string& name, const std::string& kind) const {
        if (kind == "fifo") ASSERT_EQ(::mkfifo(path(name).c_str(), 0644), 0);
        else if (kind == "device") ASSERT_EQ(::symlink("/dev/zero", path(name).c_str()), 0);
        else if (kind == "folder") ASSERT_EQ(::mkdir(path(name).c_str(), 0755), 0);
        else put(name, "plain");
    }
};

TEST_F(RegularFile, OnlyPlainFilesAreReadByAnyReader) {
    for (const std::string kind : {"fifo", "device", "folder", "plain"}) {
        SCOPED_TRACE(kind);
        const bool plain = kind == "plain";
        make(kind + ".bin", kind);
        std::vector<uint8_t> bytes;
        std::string problem;
        EXPECT_EQ(store::ReadRegularFile(path(kind + ".bin"), 1 << 20, bytes, problem), plain);
        EXPECT_EQ(bytes.size(), plain ? 5u : 0u);
        if (!plain) EXPECT_EQ(problem, "Unable to read " + path(kind + ".bin") + ": it is not a plain file.");

        // As a colour scheme.
        make(kind + ".csc", kind);
        EXPECT_EQ(FileBytes::ReadFile(path(kind + ".csc"), bytes, 8192, problem), plain);

        // As a work's paint mask: damaged, and the mask cleared.
        make(kind + ".msk", kind);
        Workspace ws;
        ws.Stroke(3, 4) = 1;
        ws.ColorPlane(3, 4) = 2;
        if (!plain) {
            EXPECT_EQ(store::ReadPaintMask(ws, path(kind + ".bmo")), store::MaskRead::Broken);
            EXPECT_EQ(ws.Stroke(3, 4), 0);
        }
    }
}

TEST_F(RegularFile, ReadsUpToItsBound) {
    put("photo.jpg", std::string(100, 'x'));
    std::vector<uint8_t> bytes;
    std::string problem;
    ASSERT_TRUE(store::ReadRegularFile(path("photo.jpg"), 60, bytes, problem));
    EXPECT_EQ(bytes.size(), 60u);
    ASSERT_TRUE(store::ReadRegularFile(path("photo.jpg"), 1000, bytes, problem));
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_FALSE(store::ReadRegularFile(path("none.jpg"), 1000, bytes, problem));
    EXPECT_EQ(problem, "Unable to read " + path("none.jpg") + ": No such file or directory");
}

} // namespace
