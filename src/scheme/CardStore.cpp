/*
 * Keeps each card as a .gpl file in one folder. The file name comes from the card's name through
 * CardFilePath, so saving, removing and loading agree on which file a card is. SaveCard writes
 * EncodeGpl's text, and ImportCardFile reads a palette, then saves it. LoadCards reads every .gpl
 * file back, recording a problem per failing file instead of stopping.
 */
#include "scheme/CardStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "scheme/FileBytes.h"
#include "scheme/Utf8.h"
#include "store/Paths.h"

namespace cards {

namespace fs = std::filesystem;

// The name is tidied and cut to 120 bytes before unsafe characters are replaced. Names that differ
// only in such characters share a file: "A/B" and "A_B" both give "A_B.gpl".
std::string CardFilePath(const std::string& folder, const std::string& cardName) {
    std::string name = Utf8::Cut(TidyText(cardName), 120);
    for (char& c : name)
        if (c == '/' || c == '\\' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7F) c = '_';
    if (name.empty()) name = "Colour card";
    // A leading dot is replaced because LoadCards skips file names starting with '.'.
    if (name.front() == '.') name.front() = '_';
    return store::InFolder(folder, name + ".gpl");
}

bool SaveCard(const std::string& folder, const ColorCard& card, std::string& problem) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        problem = "The folder for colour cards could not be made: " + error.message() + ".";
        return false;
    }
    const std::string text = EncodeGpl(card);
    return FileBytes::CommitFile(CardFilePath(folder, card.name), std::vector<uint8_t>(text.begin(), text.end()), problem);
}

CardRead ImportCardFile(const std::string& path, const std::string& folder) {
    CardRead read = ReadCardFile(path);
    // Only a card that read well is saved. On a save failure its `leftOut` stays, but `ok` turns
    // false.
    if (read.ok && !SaveCard(folder, read.card, read.problem)) {
        read.ok = false;
        read.problem = "The colour card could not be kept: " + read.problem;
    }
    return read;
}

bool RemoveCard(const std::string& folder, const std::string& cardName, std::string& problem) {
    std::error_code error;
    // remove returns false both when the file is missing and on error; the error code tells the
    // two apart.
    if (fs::remove(CardFilePath(folder, cardName), error)) return true;
    problem = error ? error.message() + "." : "There is no such colour card.";
    return false;
}

StoredCards LoadCards(const std::string& folder) {
    StoredCards stored;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        // A missing folder just holds no cards, so it is not reported.
        if (error != std::errc::no_such_file_or_directory) stored.problems.push_back(folder + ": " + error.message() + ".");
        return stored;
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        const fs::path path = it->path();
        if (path.extension() != ".gpl" || path.filename().string().front() == '.') continue;
        const CardRead read = ReadCardFile(path.string());
        if (read.ok) stored.cards.push_back(read.card);
        else stored.problems.push_back(path.filename().string() + ": " + read.problem);
    }
    if (error) stored.problems.push_back(folder + ": " + error.message() + ".");
    // Sorting makes the order independent of how the folder lists its files.
    std::sort(stored.cards.begin(), stored.cards.end(), [](const ColorCard& a, const ColorCard& b) { return a.name < b.name; });
    std::sort(stored.problems.begin(), stored.problems.end());
    return stored;
}

} // namespace cards
