#include <gtest/gtest.h>

#include "store/PictureCheck.h"
#include "store/SafeFile.h"

#include <turbojpeg.h>

using store::Bytes;

namespace {

// SOI, an APP1 holding a thumbnail's own EOI, SOF0, SOS, a scan with a
// stuffed byte and a restart marker, then EOI.
const Bytes kJpeg = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x06, 0xFF, 0xD9, 0x00, 0x00,
                     0xFF, 0xC0, 0x00, 0x05, 0x08, 0x00, 0x01, 0xFF, 0xDA, 0x00, 0x03, 0x01,
                     0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0xFF, 0xD9};
// A 1 x 1 GIF without its trailer: colour table, control extension, image, LZW data.
const Bytes kGif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
                    0x21, 0xF9, 4, 0, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0};

// A 24-bit BMP header for width x height, followed by `pixelBytes` bytes.
Bytes Bmp(uint32_t width, uint32_t height, size_t pixelBytes) {
    Bytes b(54 + pixelBytes, 0);
    b[0] = 'B', b[1] = 'M', b[10] = 54, b[14] = 40, b[28] = 24;
    for (int i = 0; i < 4; ++i) b[18 + i] = uint8_t(width >> (8 * i)), b[22 + i] = uint8_t(height >> (8 * i));
    return b;
}

Bytes Cut(const Bytes& b, size_t drop) { return Bytes(b.begin(), b.end() - static_cast<std::ptrdiff_t>(drop)); }

TEST(PictureCheck, FindsFilesThatEndBeforeTheirData) {
    Bytes badLength = kJpeg;
    badLength[13] = 0x40;   // SOF claims more bytes than the file has
    const struct { const char* what; Bytes bytes; bool complete; } rows[] = {
        {"whole jpeg", kJpeg, true},
        {"jpeg cut in its scan", Cut(kJpeg, 5), false},
        {"jpeg segment past the end", badLength, false},
        {"whole bmp", Bmp(3, 2, 2 * 12), true},
        {"bmp one row short", Bmp(3, 2, 12), false},
        {"top-down bmp", Bmp(3, uint32_t(-2), 2 * 12), true},
        {"bmp declaring 65000 x 65000", Bmp(65000, 65000, 16), false},
        // 2^30 pixels of 32768 bits a row of 2^42 bytes, 2^22 rows: 2^64 bytes,
        // which a 64-bit product would make 0.
        {"bmp whose size wraps 64 bits", [] { Bytes b = Bmp(1u << 30, 1u << 22, 16); b[28] = 0x00, b[29] = 0x80; return b; }(), false},
        {"gif", kGif, true},
        {"gif cut in its image", Cut(kGif, 3), false},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, true},   // unknown kinds are the decoder's business
    };
    for (const auto& row : rows) EXPECT_EQ(store::CheckComplete(row.bytes).empty(), row.complete) << row.what;
}

TEST(PictureCheck, JudgesAStreamedBmpByItsHeadersAndLength) {
    const Bytes head = Bmp(3, 2, 0);   // the headers alone
    const struct { uint64_t fileSize; bool complete; } rows[] = {{54 + 24, true}, {54 + 23, false}, {54 + 1000, true}};
    for (const auto& row : rows) EXPECT_EQ(store::CheckBmpComplete(head, row.fileSize).empty(), row.complete) << row.fileSize;
}

// A frame header (SOF) for width x height with the given sampling factors,
// then `scans` empty scans and EOI.
Bytes Frame(uint8_t marker, uint16_t width, uint16_t height, std::vector<uint8_t> factors, int scans) {
    Bytes b = {0xFF, 0xD8, 0xFF, marker, 0, uint8_t(8 + 3 * factors.size()), 8, uint8_t(height >> 8), uint8_t(height),
               uint8_t(width >> 8), uint8_t(width), uint8_t(factors.size())};
    for (size_t c = 0; c < factors.size(); ++c) b.insert(b.end(), {uint8_t(c + 1), factors[c], 0});
    for (int s = 0; s < scans; ++s) b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x02, 0x12});
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

TEST(PictureCheck, TellsWhatAJpegHoldsWhole) {
    const struct { const char* what; Bytes bytes; uint64_t expected; } rows[] = {
        {"baseline, one scan", Frame(0xC0, 6000, 4000, {0x22, 0x11, 0x11}, 1), 0},
        // 4:2:0: 375 x 250 MCUs of four Y blocks and one Cb and one Cr.
        {"progressive 4:2:0", Frame(0xC2, 6000, 4000, {0x22, 0x11, 0x11}, 6), 375ull * 250 * 6 * 128},
        // 4:4:4 grey-sized 17 x 9: 3 x 2 blocks in each of three components.
        {"progressive 4:4:4, partial blocks", Frame(0xC2, 17, 9, {0x11, 0x11, 0x11}, 3), 3ull * 2 * 3 * 128},
        {"baseline in three scans", Frame(0xC1, 16, 16, {0x11, 0x11, 0x11}, 3), 2ull * 2 * 3 * 128},
        {"not a jpeg", Bytes{'G', 'I', 'F', '8'}, 0},
    };
    for (const auto& row : rows) {
        uint64_t whole = 1;
        EXPECT_EQ(store::CheckJpeg(row.bytes, whole), "") << row.what;
        EXPECT_EQ(whole, row.expected) << row.what;
    }
}

// A small progressive JPEG from libjpeg-turbo, its last scan repeated so the
// file holds `scans` scans in all.
Bytes ProgressiveWithScans(int scans) {
    std::vector<uint8_t> rgb(64 * 48 * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 7);
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(tjCompress2(tj, rgb.data(), 64, 0, 48, TJPF_RGB, &out, &size, TJSAMP_420, 90, TJFLAG_PROGRESSIVE), 0);
    Bytes b(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    int written = 0;
    size_t last = 0;
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xDA) last = i, ++written;
    const Bytes scan(b.begin() + static_cast<std::ptrdiff_t>(last), b.end() - 2);  // up to EOI
    b.resize(b.size() - 2);
    for (int s = written; s < scans; ++s) b.insert(b.end(), scan.begin(), scan.end());
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

// A scan bomb: a small file whose decode would take minutes. Refused by
// the one walk over its bytes, before any decode.
TEST(PictureCheck, RefusesMoreScansThanAnyEncoderWrites) {
    const struct { const char* what; int scans; bool refused; } rows[] = {
        {"as written", 0, false}, {"500 scans", 500, false}, {"501 scans", 501, true}, {"30000 scans", 30000, true}};
    for (const auto& row : rows) {
        const Bytes file = ProgressiveWithScans(row.scans);
        uint64_t whole = 0;
        const std::string why = store::CheckJpeg(file, whole);
        EXPECT_EQ(why.find("more passes (scans)") != std::string::npos, row.refused) << row.what << ": " << why;
        EXPECT_EQ(store::CheckComplete(file) == why, true) << row.what;
        if (!row.refused) EXPECT_EQ(why, "") << row.what;
    }
}

} // namespace
