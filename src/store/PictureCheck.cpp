#include "store/PictureCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace store {

namespace {
const char* const kTooManyScans =
    "The picture is stored in more passes (scans) than any camera or program writes; it is refused, as "
    "decoding it could take minutes.";
const char* const kTruncated = "The picture file is incomplete (it ends before its picture data does).";

uint32_t Le16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// What a walk over the marker segments found: whether EOI lies inside the
// file, how many scans there are, and where the frame header's length is.
struct JpegWalk {
    bool complete = false;
    int scans = 0;
    uint8_t frameMarker = 0;
    size_t frame = 0;
};

// Walks the marker segments; entropy-coded data after each SOS is skipped up
// to the next marker. Complete when EOI is reached inside the file.
JpegWalk WalkJpeg(std::span<const uint8_t> b) {
    JpegWalk walk;
    size_t i = 2;
    while (i + 1 < b.size()) {
        if (b[i] != 0xFF) return walk;
        uint8_t marker = b[i + 1];
        if (marker == 0xFF) { ++i; continue; }  // fill byte
        i += 2;
        if (marker == 0xD9) {                   // EOI
            walk.complete = true;
            return walk;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (i + 1 >= b.size()) return walk;
        const size_t length = (b[i] << 8) | b[i + 1];
        if (length < 2 || i + length > b.size()) return walk;
        // SOF0..SOF15, less DHT, JPG and DAC.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC && !walk.frame) {
            walk.frameMarker = marker;
            walk.frame = i;
        }
        i += length;
        if (marker == 0xDA) {
            // More scans than any encoder writes cost time without end; the
            // walk need go no further.
            if (++walk.scans > kMaxJpegScans) return walk;
            // Scan data: stop at a marker that is neither stuffing nor a restart.
            // Only 0xFF bytes can start one, and they are rare in coded data.
            while (i + 1 < b.size()) {
                const void* ff = std::memchr(b.data() + i, 0xFF, b.size() - 1 - i);
                if (!ff) return walk;
                i = static_cast<size_t>(static_cast<const uint8_t*>(ff) - b.data());
                if (b[i + 1] != 0x00 && !(b[i + 1] >= 0xD0 && b[i + 1] <= 0xD7) && b[i + 1] != 0xFF) break;
                ++i;
            }
            if (i + 1 >= b.size()) return walk;
        }
    }
    return walk;
}

// `b` holds at least the headers; `total` is the length of the whole file.
bool BmpComplete(std::span<const uint8_t> b, uint64_t total) {
    if (b.size() < 26) return false;
    const uint32_t offset = Le32(b, 10);
    const uint32_t headerSize = Le32(b, 14);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (headerSize == 12) {
        width = Le16(b, 18);
        height = Le16(b, 20);
        bits = Le16(b, 24);
    } else {
        if (b.size() < 34) return false;
        width = static_cast<int32_t>(Le32(b, 18));
        height = static_cast<int32_t>(Le32(b, 22));
        bits = Le16(b, 28);
        compression = Le32(b, 30);
    }
    if (compression != 0 && compression != 3) return offset <= total;  // RLE: length unknown
    if (height < 0) height = -height;
    if (width < 0 || bits == 0) return false;
    // Up to 2^31 x 2^16 bits a row and 2^31 rows: their product would not
    // fit even 64 bits, so the rows are counted against the room instead.
    const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
    if (offset > total) return false;
    return height == 0 || stride <= (total - offset) / static_cast<uint64_t>(height);
}

// Walks the GIF blocks up to the trailer.
bool GifComplete(std::span<const uint8_t> b) {
    if (b.size() < 13) return false;
    size_t i = 13;
    if (b[10] & 0x80) i += 3u * (1u << ((b[10] & 7) + 1));
    auto skipSubBlocks = [&]() {
        while (i < b.size()) {
            const size_t n = b[i];
            ++i;
            if (n == 0) return true;
            i += n;
        }
        return false;
    };
    bool sawImage = false;
    while (i < b.size()) {
        const uint8_t kind = b[i];
        if (kind == 0x3B) return sawImage;
        if (kind == 0x21) {
            i += 2;
            if (!skipSubBlocks()) return false;
        } else if (kind == 0x2C) {
            if (i + 10 > b.size()) return false;
            const uint8_t flags = b[i + 9];
            i += 10;
            if (flags & 0x80) i += 3u * (1u << ((flags & 7) + 1));
            i += 1;  // LZW minimum code size
            if (!skipSubBlocks()) return false;
            sawImage = true;
        } else {
            return false;
        }
    }
    // Some writers leave out the trailer; a file ending right after a
    // complete image is still whole.
    return sawImage && i == b.size();
}
} // namespace

std::string CheckComplete(std::span<const uint8_t> b) {
    // The kind is told by the first bytes, whatever the file's name says.
    bool complete = true;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        const JpegWalk walk = WalkJpeg(b);
        if (walk.scans > kMaxJpegScans) return kTooManyScans;
        complete = walk.complete;
    } else if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') {
        complete = BmpComplete(b, b.size());
    } else if (b.size() >= 6 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
        complete = GifComplete(b);
    }
    return complete ? std::string() : std::string(kTruncated);
}

namespace {
uint64_t WholeImageBytes(std::span<const uint8_t> b, const JpegWalk& walk) {
    const uint8_t m = walk.frameMarker;
    const bool progressive = m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE;
    if (!walk.frame || (!progressive && walk.scans <= 1)) return 0;
    const size_t at = walk.frame;
    const size_t length = (b[at] << 8) | b[at + 1];
    if (length < 8) return 0;
    const uint64_t height = (b[at + 3] << 8) | b[at + 4];
    const uint64_t width = (b[at + 5] << 8) | b[at + 6];
    const size_t count = b[at + 7];
    if (length < 8 + 3 * count) return 0;
    uint64_t hMax = 1, vMax = 1;
    for (size_t c = 0; c < count; ++c) {
        hMax = std::max<uint64_t>(hMax, b[at + 9 + 3 * c] >> 4);
        vMax = std::max<uint64_t>(vMax, b[at + 9 + 3 * c] & 15);
    }
    // 64 coefficients of 2 bytes for every 8 x 8 block of every component,
    // its blocks rounded up to whole MCUs.
    auto blocks = [](uint64_t size, uint64_t factor, uint64_t most) {
        const uint64_t mcus = (size + 8 * most - 1) / (8 * most);
        return mcus * std::max<uint64_t>(factor, 1);
    };
    uint64_t bytes = 0;
    for (size_t c = 0; c < count; ++c) {
        const uint8_t factors = b[at + 9 + 3 * c];
        bytes += blocks(width, factors >> 4, hMax) * blocks(height, factors & 15, vMax) * 128;
    }
    return bytes;
}
} // namespace

std::string CheckJpeg(std::span<const uint8_t> b, uint64_t& wholeImageBytes) {
    wholeImageBytes = 0;
    if (b.size() < 3 || b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF) return CheckComplete(b);
    const JpegWalk walk = WalkJpeg(b);
    if (walk.scans > kMaxJpegScans) return kTooManyScans;
    wholeImageBytes = WholeImageBytes(b, walk);
    return walk.complete ? std::string() : std::string(kTruncated);
}

std::string CheckBmpComplete(std::span<const uint8_t> head, uint64_t fileSize) {
    return BmpComplete(head, fileSize) ? std::string() : std::string(kTruncated);
}

} // namespace store
