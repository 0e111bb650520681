// Adobe Swatch Exchange files (.ase): big-endian blocks after a header.
//   "ASEF", uint16 major (1), uint16 minor, uint32 block count; each block:
//   uint16 type (0x0001 colour, 0xC001 group start, 0xC002 group end),
//   uint32 length, then for a colour: uint16 name length in UTF-16 units
//   (with the closing 0), the name in UTF-16BE, a 4-byte model ("RGB ",
//   "CMYK", "LAB ", "Gray"), its float32 values, a uint16 colour type.
#include <bit>
#include <cmath>
#include <cstring>

#include "imaging/ColorDifference.h"
#include "scheme/ColorCard.h"
#include "scheme/Utf8.h"

namespace cards {

namespace {

// A bounded big-endian reader; reading past the end marks it broken.
struct Cursor {
    const uint8_t* p;
    size_t n;
    size_t pos = 0;
    bool broken = false;

    size_t left() const { return n - pos; }
    uint32_t number(size_t bytes) {
        if (broken || left() < bytes) return broken = true, 0;
        uint32_t v = 0;
        for (size_t k = 0; k < bytes; ++k) v = (v << 8) | p[pos + k];
        pos += bytes;
        return v;
    }
    float real() { return std::bit_cast<float>(number(4)); }
};

// A UTF-16BE name of `units` code units; false when it is not sound UTF-16.
bool Name(Cursor& in, uint32_t units, std::string& out) {
    if (units > in.left() / 2) return in.broken = true, false;
    std::u32string points;
    for (uint32_t i = 0; i < units; ++i) {
        char32_t u = in.number(2);
        if (u >= 0xD800 && u <= 0xDBFF) {
            const char32_t low = ++i < units ? in.number(2) : 0;
            if (low < 0xDC00 || low > 0xDFFF) return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
        points.push_back(u);
    }
    while (!points.empty() && points.back() == 0) points.pop_back();  // the closing 0
    out.clear();
    for (char32_t cp : points) Utf8::Append(out, cp == 0 ? U' ' : cp);
    return true;
}

bool InRange(float v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

// The colour of one entry, or why it cannot be had.
bool Convert(Cursor& in, const char model[4], int32_t& color, std::string& why) {
    float v[4] = {};
    auto read = [&](int count) {
        for (int i = 0; i < count; ++i) v[i] = in.real();
    };
    if (std::memcmp(model, "RGB ", 4) == 0) {
        read(3);
        if (!InRange(v[0], 0, 1) || !InRange(v[1], 0, 1) || !InRange(v[2], 0, 1)) return why = "RGB out of range", false;
        color = ColorDifference::ColorFromUnitRgb(v[0], v[1], v[2]);
    } else if (std::memcmp(model, "CMYK", 4) == 0) {
        read(4);
        for (float x : v)
            if (!InRange(x, 0, 1)) return why = "CMYK out of range", false;
        color = ColorDifference::ColorFromCmyk(v[0], v[1], v[2], v[3]);
    } else if (std::memcmp(model, "LAB ", 4) == 0) {
        read(3);
        if (!InRange(v[0], 0, 1) || !InRange(v[1], -128, 128) || !InRange(v[2], -128, 128)) return why = "Lab out of range", false;
        color = ColorDifference::ColorFromLabD50({100.0 * v[0], v[1], v[2]});
    } else if (std::memcmp(model, "Gray", 4) == 0) {
        read(1);
        if (!InRange(v[0], 0, 1)) return why = "grey out of range", false;
        color = ColorDifference::ColorFromUnitRgb(v[0], v[0], v[0]);
    } else {
        std::string shown;
        for (int i = 0; i < 4; ++i) shown += (model[i] >= 0x20 && model[i] < 0x7F) ? model[i] : '?';
        why = "colour model \"" + TidyText(shown) + "\"";
        return false;
    }
    return true;
}

CardRead Refuse(std::string problem) {
    CardRead r;
    r.problem = std::move(problem);
    return r;
}

} // namespace

CardRead ReadAse(const uint8_t* data, size_t size, const std::string& fallbackName) {
    Cursor head{data, size};
    const uint32_t magic = head.number(4);
    const uint32_t major = head.number(2);
    head.number(2);
    const uint32_t blocks = head.number(4);
    if (head.broken || magic != 0x41534546u) return Refuse("This is not an Adobe Swatch Exchange file.");
    if (major != 1) return Refuse("The swatch file is of version " + std::to_string(major) + ", which this program does not know.");
    // Every block takes at least six bytes, so a larger count cannot be true.
    if (blocks > head.left() / 6) return Refuse("The swatch file is cut short or damaged: it lists more swatches than it holds.");

    CardRead result;
    result.card.name = fallbackName;
    int depth = 0;
    // A file whose every colour lies in its one group is named by that group.
    int groups = 0;
    bool outsideGroups = false;
    std::string groupName;
    for (uint32_t b = 1; b <= blocks; ++b) {
        const uint32_t type = head.number(2);
        const uint32_t length = head.number(4);
        if (head.broken || length > head.left())
            return Refuse("The swatch file is cut short or damaged (swatch " + std::to_string(b) + " of " + std::to_string(blocks) + ").");
        Cursor in{data + head.pos, length};
        head.pos += length;
        if (type == 0xC002) {
            if (--depth < 0) return Refuse("The swatch file is damaged: a group ends that never began.");
            continue;
        }
        if (type != 0x0001 && type != 0xC001) continue;  // kinds this program does not use
        std::string name;
        if (!Name(in, in.number(2), name))
            return Refuse(in.broken ? "The swatch file is damaged: a name runs past its swatch (swatch " + std::to_string(b) + ")."
                                    : "The swatch file is damaged: a name is not valid text (swatch " + std::to_string(b) + ").");
        if (type == 0xC001) {
            ++depth;
            if (++groups == 1) groupName = TidyText(name);
            continue;
        }
        outsideGroups = outsideGroups || depth == 0;
        char model[4];
        for (char& c : model) c = static_cast<char>(in.number(1));
        int32_t color = 0;
        std::string why;
        const bool converted = Convert(in, model, color, why);
        in.number(2);  // global, spot or normal: the same paint to us
        if (in.broken) return Refuse("The swatch file is damaged: swatch " + std::to_string(b) + " is shorter than its colour.");
        if (converted) result.card.colors.push_back(NamedColor(name, color));
        else result.leftOut.push_back(TidyText(name).insert(0, 1, '"') + "\" (" + why + ")");
    }
    if (result.card.colors.empty())
        return Refuse(result.leftOut.empty() ? "The swatch file holds no colours." : "No colour of the swatch file could be converted. " + LeftOutMessage(result.leftOut));
    if (groups == 1 && !outsideGroups && !groupName.empty()) result.card.name = groupName;
    result.ok = true;
    return result;
}

} // namespace cards
