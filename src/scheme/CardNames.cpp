// What the card readers share: entry names and codes, the message naming
// what was left out, and telling the kinds of file apart.
#include <algorithm>

#include "scheme/ColorCard.h"
#include "scheme/FileBytes.h"
#include "scheme/Utf8.h"

namespace cards {

// Control characters become spaces first, so they are trimmed away with the spaces. Utf8::Cut then
// bounds the result at kMaxCardTextBytes (200).
std::string TidyText(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r' || c == '\0') c = ' ';
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    return Utf8::Cut(std::move(s), kMaxCardTextBytes);
}

namespace {

bool HasDigit(const std::string& s) { return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// The size check comes first so std::equal never reads past the bytes.
bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

} // namespace

// A tab wins over the bracket rule: "Red (12)\tR-1" gives the name "Red (12)" and the code "R-1".
CardColor NamedColor(const std::string& text, int32_t color) {
    CardColor c;
    c.color = color;
    const size_t tab = text.find('\t');
    if (tab != std::string::npos) {
        c.name = TidyText(text.substr(0, tab));
        c.code = TidyText(text.substr(tab + 1));
        return c;
    }
    c.name = TidyText(text);
    // "Natural White (SW 7008)": a last bracket holding a digit is the code.
    const size_t open = c.name.rfind(" (");
    if (open != std::string::npos && c.name.back() == ')') {
        // Takes the text between " (" and the final ")". With "Natural White (SW 7008)" that is
        // "SW 7008".
        const std::string code = c.name.substr(open + 2, c.name.size() - open - 3);
        // "Grey (two)" has no digit, and "A (b (1))" has a bracket inside, so both stay whole
        // names.
        if (HasDigit(code) && code.find_first_of("()") == std::string::npos) {
            c.code = TidyText(code);
            c.name = TidyText(c.name.substr(0, open));
        }
    }
    return c;
}

// Names at most ten entries. With 13 left out the message lists ten and ends "and 3 more."
std::string LeftOutMessage(const std::vector<std::string>& leftOut) {
    if (leftOut.empty()) return {};
    constexpr size_t kNamed = 10;
    std::string message = leftOut.size() == 1 ? "1 colour could not be converted and was left out: "
                                              : std::to_string(leftOut.size()) + " colours could not be converted and were left out: ";
    for (size_t i = 0; i < leftOut.size() && i < kNamed; ++i) message += (i ? ", " : "") + leftOut[i];
    if (leftOut.size() > kNamed) message += " and " + std::to_string(leftOut.size() - kNamed) + " more";
    return message + ".";
}

// The stem is the part after the last '/' with its last extension dropped: "/x/Paints.v2.gpl"
// gives "Paints.v2". A leading dot is kept, so ".gpl" stays ".gpl". A stem that is not UTF-8
// becomes "Colour card".
CardRead ReadCardBytes(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    std::string stem = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    stem = TidyText(Utf8::IsValid(stem) ? stem : std::string("Colour card"));
    // The kind is told by the first bytes only; the file's extension plays no part.
    if (StartsWith(bytes, "ASEF")) return ReadAse(bytes.data(), bytes.size(), stem);
    if (StartsWith(bytes, "GIMP Palette") || StartsWith(bytes, "\xEF\xBB\xBFGIMP Palette"))
        return ReadGpl(bytes.data(), bytes.size(), stem);
    CardRead r;
    r.problem = bytes.empty() ? "The file is empty."
                              : "This is neither a GIMP or Inkscape palette (.gpl) nor an Adobe Swatch Exchange file (.ase).";
    return r;
}

CardRead ReadCardFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    CardRead r;
    // The limit passed is one above kMaxCardFileBytes, and the size check below then refuses any
    // file over the limit.
    if (!FileBytes::ReadFile(path, bytes, kMaxCardFileBytes + 1, r.problem)) return r;
    if (bytes.size() > kMaxCardFileBytes) {
        r.problem = "The file is too large for a colour card.";
        return r;
    }
    return ReadCardBytes(bytes, path);
}

} // namespace cards
