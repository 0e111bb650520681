#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/ColorDifference.h"
#include "scheme/ColorCard.h"

// Every colour of the user's colour cards in one list, numbered card by card
// in card order, for the colour cards window to search and show.
namespace cards {

class Catalogue {
public:
    explicit Catalogue(std::vector<ColorCard> cards = {});

    const std::vector<ColorCard>& cards() const { return cards_; }
    size_t size() const { return entries_.size(); }
    const ColorCard& cardOf(size_t entry) const { return cards_[entries_[entry].card]; }
    const CardColor& colorOf(size_t entry) const { return cardOf(entry).colors[entries_[entry].color]; }
    CardPaint paintOf(size_t entry) const { return PaintOf(cardOf(entry), colorOf(entry)); }

    // The entries whose name, code or card name hold every word of `query`,
    // in list order; an empty query gives all. Letters match whatever their
    // case (ASCII and Latin-1 letters; other scripts as typed).
    std::vector<size_t> search(std::string_view query) const;

    // The `count` entries nearest to `color` by CIEDE2000 (sRGB colours taken
    // to CIELAB under D65), nearest first; equal differences in list order.
    struct Near {
        size_t entry = 0;
        double difference = 0.0;
    };
    std::vector<Near> nearest(int32_t color, size_t count) const;

private:
    struct Entry {
        uint32_t card;
        uint32_t color;
    };
    std::vector<ColorCard> cards_;
    std::vector<Entry> entries_;
    std::vector<std::string> folded_;  // name, code and card, case folded, one per entry
    std::vector<ColorDifference::Lab> lab_;
};

// `text` with ASCII and Latin-1 capitals made small (UTF-8 in and out).
std::string FoldCase(std::string_view text);

} // namespace cards
