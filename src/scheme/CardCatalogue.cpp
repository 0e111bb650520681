/*
 * Builds one flat index over every colour of the given cards. The constructor fills `entries_`,
 * `folded_` and `lab_` together, one element per colour in each, so index e means the same colour
 * in all three. It also works out the case-folded search text and the CIELAB value of each colour
 * once, up front. After that, `search` and `nearest` only scan these parallel vectors and return
 * entry numbers that the header's accessors resolve.
 */
#include "scheme/CardCatalogue.h"

#include <algorithm>

namespace cards {

// Works byte by byte and never changes the length of the string. ASCII capitals get 32 added.
// After a 0xC3 lead byte, a second byte from 0x80 to 0x9E is raised by 0x20, so "É" (C3 89)
// becomes "é" (C3 A9).
std::string FoldCase(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00C0 to U+00DE, but for the multiplication sign U+00D7.
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

// Entries are numbered card by card in card order, each keeping its card and colour index as
// uint32_t.
Catalogue::Catalogue(std::vector<ColorCard> cards) : cards_(std::move(cards)) {
    for (size_t c = 0; c < cards_.size(); ++c) {
        for (size_t k = 0; k < cards_[c].colors.size(); ++k) {
            const CardColor& color = cards_[c].colors[k];
            entries_.push_back({static_cast<uint32_t>(c), static_cast<uint32_t>(k)});
            // Separated by line ends, which no word holds, so a word never
            // matches across two fields.
            folded_.push_back(FoldCase(color.name + '\n' + color.code + '\n' + cards_[c].name));
            lab_.push_back(ColorDifference::LabFromColor(color.color));
        }
    }
}

// Splits the folded query at spaces, tabs and line ends into words. An entry matches when each
// word occurs anywhere in its folded text. For example, "sw 70" matches "natural white\nsw
// 7008\n…". With no words, all_of is true for every entry.
std::vector<size_t> Catalogue::search(std::string_view query) const {
    std::vector<std::string> words;
    const std::string folded = FoldCase(query);
    for (size_t i = 0; i < folded.size();) {
        const size_t start = folded.find_first_not_of(" \t\r\n", i);
        if (start == std::string::npos) break;
        // For the last word find_first_of gives npos, which min clamps to the size so the word
        // runs to the end.
        const size_t end = std::min(folded.find_first_of(" \t\r\n", start), folded.size());
        words.push_back(folded.substr(start, end - start));
        i = end;
    }
    std::vector<size_t> found;
    for (size_t e = 0; e < folded_.size(); ++e) {
        const std::string& text = folded_[e];
        if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return text.find(w) != std::string::npos; }))
            found.push_back(e);
    }
    return found;
}

// Measures every entry against the target, then partially sorts only the first `count`. A `count`
// above the number of entries is clamped to it, and 0 gives an empty result.
std::vector<Catalogue::Near> Catalogue::nearest(int32_t color, size_t count) const {
    const ColorDifference::Lab target = ColorDifference::LabFromColor(color);
    std::vector<Near> all(lab_.size());
    for (size_t e = 0; e < lab_.size(); ++e) all[e] = {e, ColorDifference::CIEDE2000(target, lab_[e])};
    count = std::min(count, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count), all.end(), [](const Near& a, const Near& b) {
        // Ties go to the lower entry number, so equal differences keep list order.
        return a.difference != b.difference ? a.difference < b.difference : a.entry < b.entry;
    });
    all.resize(count);
    return all;
}

} // namespace cards
