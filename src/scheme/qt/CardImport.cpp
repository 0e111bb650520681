/*
 * Brings a colour card file into the user's cards folder, speaking to the user only through
 * platform::Platform messages and file dialogs. ImportCard asks for a file and passes it to
 * ImportCardFromFile. That function checks the folder, reads the card, asks before replacing an
 * existing card file, saves, and finally reports any entries left out. Every path that keeps
 * nothing returns nullopt, after a message wherever something went wrong; success returns the
 * card's name.
 */
#include "scheme/qt/CardImport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "scheme/CardStore.h"
#include "scheme/ColorCard.h"

namespace cards {

namespace {

// Every message carries the import title. Without other arguments it shows only OK with an
// exclamation icon.
platform::Answer Tell(platform::Platform& platform, QWidget* parent, const QString& text,
                      platform::Buttons buttons = platform::Buttons::Ok, platform::Icon icon = platform::Icon::Exclamation) {
    return platform.message(parent, {QString::fromUtf8(kImportCardTitle), text, buttons, icon});
}

// Wraps the name in curly double quotes for messages.
QString Quoted(const std::string& name) { return QStringLiteral("\u201C%1\u201D").arg(QString::fromStdString(name)); }

// "1 colour" versus "N colours".
QString ColourCount(size_t n) { return n == 1 ? QStringLiteral("1 colour") : QStringLiteral("%1 colours").arg(n); }

} // namespace

QString UserCardsFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Empty when Qt reports no AppDataLocation, which ImportCardFromFile treats as having nowhere
    // to keep cards.
    return data.isEmpty() ? QString() : data + QStringLiteral("/cards");
}

std::optional<std::string> ImportCard(platform::Platform& platform, QWidget* parent, const QString& folder) {
    platform::FileRequest request;
    request.title = QString::fromUtf8(kImportCardTitle);
    request.filter = QStringLiteral("Colour cards (*.gpl *.ase)|*.gpl;*.ase|All files (*.*)|*.*");
    request.initialFolder = QDir::homePath();
    const platform::FileChoice choice = platform.openFile(parent, request);
    // A cancel or an empty choice ends quietly, with no message.
    if (choice.cancelled || choice.fileName.isEmpty()) return std::nullopt;
    return ImportCardFromFile(platform, parent, choice.fileName, folder);
}

std::optional<std::string> ImportCardFromFile(platform::Platform& platform, QWidget* parent, const QString& path,
                                              const QString& folder) {
    const QString fileName = QFileInfo(path).fileName();
    // The folder is checked before the file is read, so the user is not told about a card that
    // could never be kept.
    if (folder.isEmpty()) {
        Tell(platform, parent, QStringLiteral("Colour cards cannot be kept: the desktop gives no folder for your own data."),
             platform::Buttons::Ok, platform::Icon::Critical);
        return std::nullopt;
    }
    const CardRead read = ReadCardFile(path.toStdString());
    if (!read.ok) {
        Tell(platform, parent, QStringLiteral("%1 was not imported.\n\n%2").arg(fileName, QString::fromStdString(read.problem)));
        return std::nullopt;
    }

    const std::string where = folder.toStdString();
    // Two names can share a file once made safe for the file system: the
    // file decides what would be replaced.
    if (QFileInfo::exists(QString::fromStdString(CardFilePath(where, read.card.name)))) {
        const QString question = QStringLiteral("You already have a colour card called %1.\n\nReplace it with the one in %2?")
                                     .arg(Quoted(read.card.name), fileName);
        // Any answer but Yes, closing the box included, keeps nothing and leaves the existing card
        // as it was.
        if (Tell(platform, parent, question, platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
            return std::nullopt;
    }

    std::string problem;
    if (!SaveCard(where, read.card, problem)) {
        Tell(platform, parent,
             QStringLiteral("The colour card %1 could not be kept in %2.\n\n%3")
                 .arg(Quoted(read.card.name), QDir::toNativeSeparators(folder), QString::fromStdString(problem)),
             platform::Buttons::Ok, platform::Icon::Critical);
        return std::nullopt;
    }
    // The left-out notice comes only after a successful save and does not change what is returned.
    if (!read.leftOut.empty())
        Tell(platform, parent,
             QStringLiteral("The colour card %1 was imported with %2.\n\n%3")
                 .arg(Quoted(read.card.name), ColourCount(read.card.colors.size()))
                 .arg(QString::fromStdString(LeftOutMessage(read.leftOut))),
             platform::Buttons::Ok, platform::Icon::Information);
    return read.card.name;
}

} // namespace cards
