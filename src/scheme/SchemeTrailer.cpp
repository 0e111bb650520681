// The card paints of the boxes, after the scheme file's twelfth record.
#include <cstring>

#include "scheme/SchemeFile.h"
#include "scheme/Utf8.h"

namespace SchemeFile {

namespace {

// The four bytes that open the trailer, checked before anything else in it is read.
constexpr char kMagic[4] = {'T', 'R', 'P', 'N'};
// Magic, version byte and 32-bit payload length: 9 bytes come before the payload.
constexpr size_t kHeaderBytes = 4 + 1 + 4;

// The length goes out as a little-endian uint16. Cut keeps it at most 1024 bytes, so it fits, and
// the cut never splits a UTF-8 character.
void PutText(std::vector<uint8_t>& out, const std::string& text) {
    const std::string cut = Utf8::Cut(text, kMaxPaintTextBytes);
    out.push_back(static_cast<uint8_t>(cut.size() & 0xFF));
    out.push_back(static_cast<uint8_t>(cut.size() >> 8));
    out.insert(out.end(), cut.begin(), cut.end());
}

// Reads the trailer's payload front to back; any step past its end or any
// value out of place makes the whole of it unsound.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    // Once false it stays false: every later number() returns 0 and text() returns an empty
    // string, so callers can read a whole entry and check once.
    bool sound = true;
    bool done() const { return pos_ == n_; }

    uint32_t number(size_t bytes) {
        // `pos_` never passes `n_`, so `n_ - pos_` is the number of bytes left and cannot wrap.
        if (!sound || n_ - pos_ < bytes) return fail();
        uint32_t v = 0;
        for (size_t k = 0; k < bytes; ++k) v |= uint32_t{p_[pos_ + k]} << (8 * k);
        pos_ += bytes;
        return v;
    }
    std::string text() {
        const size_t length = number(2);
        // The comma marks the reader unsound and then yields an empty string.
        if (!sound || length > kMaxPaintTextBytes || n_ - pos_ < length) return fail(), std::string();
        std::string t(reinterpret_cast<const char*>(p_ + pos_), length);
        pos_ += length;
        // Malformed UTF-8 still returns its bytes, but it makes the whole trailer unsound.
        if (!Utf8::IsValid(t)) fail();
        return t;
    }

private:
    uint32_t fail() {
        sound = false;
        return 0;
    }
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
};

} // namespace

void EncodeTrailer(const ColorBoxes& boxes, std::vector<uint8_t>& out) {
    // The first byte counts the entries and is bumped once for each paint written; there are at
    // most twelve boxes, so it fits in a byte.
    std::vector<uint8_t> payload{0};
    for (int i = 1; i <= kColorBoxCount; ++i) {
        const ColorBox& box = boxes[static_cast<size_t>(i)];
        // A paint on a box without a colour is not written, since the reader could never match it
        // to a colour.
        if (box.paint.empty() || !box.hasColor()) continue;
        ++payload[0];
        payload.push_back(static_cast<uint8_t>(i));
        const auto color = static_cast<uint32_t>(box.color);
        for (int shift = 0; shift < 32; shift += 8) payload.push_back(static_cast<uint8_t>((color >> shift) & 0xFFu));
        PutText(payload, box.paint.name);
        PutText(payload, box.paint.code);
        PutText(payload, box.paint.card);
    }
    // With no paint to keep, nothing at all follows the records, and the file is exactly the
    // twelve records.
    if (payload[0] == 0) return;
    out.insert(out.end(), kMagic, kMagic + 4);
    out.push_back(kTrailerVersion);
    // The length covers the count byte and the entries, not the 9-byte header.
    const auto length = static_cast<uint32_t>(payload.size());
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((length >> shift) & 0xFFu));
    out.insert(out.end(), payload.begin(), payload.end());
}

void DecodeTrailer(const uint8_t* data, size_t size, ColorBoxes& boxes) {
    // A trailer that is too short, has other magic or carries another version byte is ignored, and
    // the boxes stay as the records gave them.
    if (size < kHeaderBytes || std::memcmp(data, kMagic, 4) != 0 || data[4] != kTrailerVersion) return;
    // A four-byte reader just for the length field, so it is read with the same byte order as the
    // payload.
    Reader header(data + 5, 4);
    const uint32_t length = header.number(4);
    // Bytes after the stated length are not part of the payload and are ignored.
    if (length > size - kHeaderBytes) return;  // cut short
    Reader in(data + kHeaderBytes, length);
    const uint32_t count = in.number(1);
    // Paints are laid over a copy, so any later error leaves `boxes` exactly as it was; the copy
    // is committed only at the end.
    ColorBoxes read = boxes;
    uint32_t lastBox = 0;
    for (uint32_t n = 0; n < count && in.sound; ++n) {
        const uint32_t box = in.number(1);
        const auto color = static_cast<int32_t>(in.number(4));
        CardPaint paint;
        paint.name = in.text();
        paint.code = in.text();
        paint.card = in.text();
        // Box numbers must rise strictly and stay within 1 to 12. Since `lastBox` starts at 0, a
        // box 0 fails, and so does a repeated box.
        if (box <= lastBox || box > static_cast<uint32_t>(kColorBoxCount)) in.sound = false;
        if (!in.sound) return;
        lastBox = box;
        // A paint whose colour the box no longer has was left by an older writer.
        if (read[box].color == color && read[box].hasColor()) read[box].paint = paint;
    }
    // The payload must be used up exactly, so stray bytes inside the stated length discard every
    // paint, not just the last one.
    if (in.sound && in.done()) boxes = read;
}

} // namespace SchemeFile
