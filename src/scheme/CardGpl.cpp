// GIMP and Inkscape palettes (.gpl), read and written.
#include <charconv>
#include <string_view>

#include "scheme/ColorCard.h"
#include "scheme/SchemeFile.h"
#include "scheme/Utf8.h"

namespace cards {

namespace {

// Blanks off both ends; a tab at the end stays, as it closes an empty code.
std::string_view Trim(std::string_view s) {
    // The leading strip removes spaces, tabs and CRs. The trailing strip removes only spaces and
    // CRs, so "Red\t" keeps its tab. An all-blank line gives an empty view.
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \r") - first + 1);
}

// substr clamps to the string's length, so a string shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

CardRead Refuse(std::string problem) {
    CardRead r;
    r.problem = std::move(problem);
    return r;
}

// Reads one whole number of 0 to 255 at the front of `rest`, after blanks.
bool Channel(std::string_view& rest, int& value) {
    const size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    rest.remove_prefix(start);
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // from_chars takes a minus sign, so negative values are caught by the range check here.
    if (err != std::errc() || value < 0 || value > 255) return false;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    // The number must end at a blank or the line's end, so "12a" or "12,3" is not a channel.
    return rest.empty() || rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r';
}

// Text that is not valid UTF-8 is converted as Windows-1252, so every name stored is UTF-8.
std::string AsUtf8(std::string_view text) {
    const std::string s(text);
    return Utf8::IsValid(s) ? s : SchemeFile::FromWindows1252(s);
}

} // namespace

CardRead ReadGpl(const uint8_t* data, size_t size, const std::string& fallbackName) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // A UTF-8 byte order mark is dropped before the header is checked.
    if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.find('\0') != std::string_view::npos) return Refuse("The palette is not a text file.");
    // Requiring a final '\n' also means every find('\n') in the loop below succeeds. Without it
    // `end` could be npos, and end + 1 would wrap to 0 so the loop never ends.
    if (!text.empty() && text.back() != '\n')
        return Refuse("The palette ends in the middle of a line: it seems to be cut short.");

    CardRead result;
    result.card.name = fallbackName;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (lineNumber == 1) {
            if (line != "GIMP Palette") return Refuse("This is not a GIMP palette: it does not begin with \"GIMP Palette\".");
            continue;
        }
        // Blank lines and "#" comments are skipped anywhere after the header.
        if (line.empty() || line.front() == '#') continue;
        if (StartsWith(line, "Name:")) {
            const std::string name = TidyText(AsUtf8(line.substr(5)));
            if (!name.empty()) result.card.name = name;
            continue;
        }
        if (StartsWith(line, "Columns:")) continue;
        std::string_view rest = line;
        int r = 0, g = 0, b = 0;
        if (!Channel(rest, r) || !Channel(rest, g) || !Channel(rest, b))
            return Refuse("Line " + std::to_string(lineNumber) + " of the palette is not a colour (three numbers from 0 to 255, then a name).");
        // Channels pack red in the low byte: "255 128 0 Orange" gives 0x0080FF. NamedColor then
        // splits the rest into name and code.
        result.card.colors.push_back(NamedColor(AsUtf8(Trim(rest)), r | (g << 8) | (b << 16)));
    }
    // This happens only when nothing, or only a byte order mark, was given.
    if (lineNumber == 0) return Refuse("The file is empty.");
    if (result.card.colors.empty()) return Refuse("The palette holds no colours.");
    result.ok = true;
    return result;
}

// Unpacks red, green and blue from the low, middle and high byte. TidyText keeps tabs and line
// ends out of the fields, so each colour stays on one line with exactly two tabs.
std::string EncodeGpl(const ColorCard& card) {
    // Every entry has its tab before the code, even an empty one, so that a
    // name such as "Grey (2)" reads back as a name.
    std::string out = "GIMP Palette\nName: " + TidyText(card.name) + "\nColumns: 0\n#\n";
    for (const CardColor& c : card.colors) {
        out += std::to_string(c.color & 0xFF) + ' ' + std::to_string((c.color >> 8) & 0xFF) + ' ' +
               std::to_string((c.color >> 16) & 0xFF) + '\t' + TidyText(c.name) + '\t' + TidyText(c.code) + '\n';
    }
    return out;
}

} // namespace cards
