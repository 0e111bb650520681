#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ColorBox.h"

// A paint maker's colour card: named paints with their codes and colours,
// read from the palette files makers and design tools publish.
namespace cards {

struct CardColor {
    std::string name;   // UTF-8, no tabs or line ends
    std::string code;   // the maker's code, may be empty
    int32_t color = 0;  // red + 256 green + 65536 blue
    bool operator==(const CardColor&) const = default;
};

struct ColorCard {
    std::string name;
    std::vector<CardColor> colors;
    bool operator==(const ColorCard&) const = default;
};

// The paint of one card colour, as a colour box remembers it.
inline CardPaint PaintOf(const ColorCard& card, const CardColor& c) { return {c.name, c.code, card.name}; }

inline constexpr size_t kMaxCardFileBytes = 16u << 20;
inline constexpr size_t kMaxCardTextBytes = 200;

// What reading a palette file gave. When !ok nothing may be imported and
// `problem` says why. When ok, `leftOut` names the entries that could not be
// converted (the card holds the others) and LeftOutMessage() puts them in
// one message.
struct CardRead {
    bool ok = false;
    ColorCard card;
    std::vector<std::string> leftOut;  // "name (why)"
    std::string problem;
};
std::string LeftOutMessage(const std::vector<std::string>& leftOut);

// A GIMP / Inkscape palette (.gpl): "GIMP Palette", an optional "Name:" and
// "Columns:", "#" comments, then lines "R G B name" with R, G, B of 0 to 255.
// A name "text<TAB>code" or "text (code)" with a digit in the code gives the
// paint's code. Names that are not UTF-8 are read as Windows-1252. The last
// line must end with a line end: a file cut inside a line is refused.
CardRead ReadGpl(const uint8_t* data, size_t size, const std::string& fallbackName);

// An Adobe Swatch Exchange file (.ase), groups flattened; a file with one
// group and no colour outside it takes the group's name. RGB as it is, grey
// (1 = white) on all three channels, CMYK naively, Lab as D50 through
// Bradford (see ColorDifference). Entries of other models or with values out
// of range are left out and named.
CardRead ReadAse(const uint8_t* data, size_t size, const std::string& fallbackName);

// Either kind, told by its first bytes. `fileName` names the card when the
// file does not (its last extension dropped).
CardRead ReadCardBytes(const std::vector<uint8_t>& bytes, const std::string& fileName);
CardRead ReadCardFile(const std::string& path);

// A card as a .gpl file, as this program keeps cards: names and codes
// separated by a tab. ReadGpl gives back the same card.
std::string EncodeGpl(const ColorCard& card);

// Text as a card keeps it: tabs and line ends made spaces, trimmed, cut to
// kMaxCardTextBytes.
std::string TidyText(std::string text);

// Splits an entry's text into name and code (the rule of ReadGpl), with tabs
// and line ends made spaces and the parts trimmed and cut to kMaxCardTextBytes.
CardColor NamedColor(const std::string& text, int32_t color);

} // namespace cards
