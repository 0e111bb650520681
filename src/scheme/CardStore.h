#pragma once
#include <string>
#include <vector>

#include "scheme/ColorCard.h"

// The user's colour cards, one .gpl file per card in a folder of the user's
// data (the window passes its path). A card is kept under its own name.
namespace cards {

// The file of the card named `cardName` in `folder`: the name with "/", "\",
// control characters and a leading "." made "_", and ".gpl" added.
std::string CardFilePath(const std::string& folder, const std::string& cardName);

// Writes the card to its file, making the folder when it is missing, and
// replaces a card of the same name. False with a reason on failure; an old
// card of that name is then unchanged.
bool SaveCard(const std::string& folder, const ColorCard& card, std::string& problem);

// Removes the card's file. False with a reason on failure.
bool RemoveCard(const std::string& folder, const std::string& cardName, std::string& problem);

// Reads a palette file and keeps its card in `folder`. When the result is
// not ok nothing was kept and `problem` says why; when ok, LeftOutMessage of
// `leftOut` tells the user what could not be converted.
CardRead ImportCardFile(const std::string& path, const std::string& folder);

struct StoredCards {
    std::vector<ColorCard> cards;       // sorted by name
    std::vector<std::string> problems;  // "file: why" for each file that would not read
};

// Every card in `folder`; a folder that does not exist holds none.
StoredCards LoadCards(const std::string& folder);

} // namespace cards
