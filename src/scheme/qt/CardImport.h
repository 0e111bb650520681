#pragma once
#include <QString>
#include <optional>
#include <string>

#include "platform/Platform.h"

class QWidget;

// Bringing a paint maker's colour card into the user's cards folder. Every
// question and message goes through the platform layer.
namespace cards {

inline constexpr const char* kImportCardTitle = "Import Colour Card";

// Where the user's colour cards are kept: "cards" in the user's data folder
// (per-user data, not settings). Empty when the desktop gives no such folder.
QString UserCardsFolder();

// Asks for a .gpl or .ase file and imports it into `folder` (see
// ImportCardFromFile). The name of the card kept, or nullopt when the user
// cancelled or nothing was imported.
std::optional<std::string> ImportCard(platform::Platform& platform, QWidget* parent, const QString& folder);

// Reads `path` and keeps its card in `folder`, made when missing. A file that
// does not read is refused with its reason and nothing is kept; a card of the
// same name is replaced only when the user says yes; entries that could not
// be converted are named in one message after the import.
std::optional<std::string> ImportCardFromFile(platform::Platform& platform, QWidget* parent, const QString& path,
                                              const QString& folder);

} // namespace cards
