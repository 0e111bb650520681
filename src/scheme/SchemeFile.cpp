/*
 * Converts twelve colour boxes to and from the bytes of a .csc file, and reads or writes such
 * files whole. Encode writes the records in box order and then hands the same buffer to
 * EncodeTrailer. Decode walks the same layout with one cursor, checking that the bytes are there
 * before each read, and passes whatever follows the twelfth record to DecodeTrailer. Read caps a
 * file at kMaxSchemeBytes, the largest size the format allows, so Decode is never given more than
 * that from disk.
 */
#include "scheme/SchemeFile.h"

#include <algorithm>

#include "scheme/FileBytes.h"

namespace SchemeFile {

// The dot counts only inside the file name: "/p.d/garden" has its last dot at 2, before nameStart
// 5, so the result is "/p.d/garden.csc".
std::string SchemePath(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    const bool inFileName = dot != std::string::npos && dot >= nameStart;
    return (inFileName ? path.substr(0, dot) : path) + ".csc";
}

namespace {

// Little-endian, low byte first; only the low 16 bits of `v` are written.
void PutInt16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((u >> shift) & 0xFFu));
}

// Sign-extends, so the bytes FF FF read as -1, which Decode then refuses as a negative name
// length.
int16_t GetInt16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); }

int32_t GetInt32(const uint8_t* p) {
    const uint32_t u = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    return static_cast<int32_t>(u);
}

// The 24 bits of red, green and blue; anything negative or above 0xFFFFFF is refused.
bool IsColorValue(int32_t v) { return v >= 0 && v <= 0xFFFFFF; }

Decoded Fail(std::string problem) {
    Decoded d;
    d.problem = std::move(problem);
    return d;
}

std::string Box(int i) { return "box " + std::to_string(i); }

} // namespace

std::vector<uint8_t> Encode(const ColorBoxes& boxes) {
    std::vector<uint8_t> out;
    for (int i = 1; i <= kColorBoxCount; ++i) {
        std::string name = ToWindows1252(boxes[i].name);
        // Windows-1252 uses one byte per character, so cutting to kMaxNameBytes never splits a
        // character. 32767 is also the largest length the signed int16 field can carry.
        if (name.size() > static_cast<size_t>(kMaxNameBytes)) name.resize(kMaxNameBytes);
        PutInt16(out, static_cast<int>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        PutInt32(out, boxes[i].color);
        PutInt32(out, boxes[i].reference);
    }
    EncodeTrailer(boxes, out);
    return out;
}

Decoded Decode(const uint8_t* data, size_t size) {
    if (size == 0) return Fail("The file is empty.");
    Decoded result;
    size_t pos = 0;
    for (int i = 1; i <= kColorBoxCount; ++i) {
        // `pos` only moves forward after its bytes have been checked, so `size - pos` never wraps.
        const size_t left = size - pos;
        // Running out exactly at a record boundary names how many records were whole: a file that
        // ends after box 3 reports "only 3 of the 12".
        if (left == 0)
            return Fail("The file holds only " + std::to_string(i - 1) + " of the 12 colour boxes.");
        if (left < 2) return Fail("The file ends inside the record of " + Box(i) + ".");
        const int n = GetInt16(data + pos);
        pos += 2;
        if (n < 0)
            return Fail("The name of " + Box(i) + " has a negative length (" + std::to_string(n) + ").");
        if (static_cast<size_t>(n) > size - pos)
            return Fail("The name of " + Box(i) + " runs past the end of the file.");
        const std::string name(reinterpret_cast<const char*>(data + pos), static_cast<size_t>(n));
        pos += static_cast<size_t>(n);
        if (size - pos < 8) return Fail("The file ends inside the record of " + Box(i) + ".");
        const int32_t color = GetInt32(data + pos);
        const int32_t reference = GetInt32(data + pos + 4);
        pos += 8;
        // kButtonFace ("no colour") is allowed for the colour but not for the reference.
        if (color != kButtonFace && !IsColorValue(color))
            return Fail("The colour of " + Box(i) + " is not a colour value (" + std::to_string(color) + ").");
        if (!IsColorValue(reference))
            return Fail("The reference of " + Box(i) + " is not a colour value (" + std::to_string(reference) + ").");
        result.boxes[i] = ColorBox{FromWindows1252(name), color, reference};
    }
    // The trailer can only add paints, never fail the file, so `ok` is set whatever DecodeTrailer
    // finds.
    DecodeTrailer(data + pos, size - pos, result.boxes);
    result.ok = true;
    return result;
}

bool Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& problem) {
    // The cap is the largest legal scheme, so a bigger file is refused before Decode sees it.
    return FileBytes::ReadFile(path, bytes, kMaxSchemeBytes, problem);
}

bool Write(const std::string& path, const ColorBoxes& boxes, std::string& problem) {
    return FileBytes::CommitFile(path, Encode(boxes), problem);
}

} // namespace SchemeFile
