// Colour scheme files: reading and writing the twelve boxes, and the load
// and save dialogs.
#include <QFile>
#include <QGroupBox>

#include "model/Workspace.h"
#include "paint/PaintEngine.h"
#include "scheme/ColorScheme.h"
#include "scheme/SchemeFile.h"
#include "scheme/qt/ColorBoxPanel.h"

namespace {

// Encodes a path with QFile's file-name codec for SchemeFile's std::string functions.
// FromLocalPath decodes such a path back for messages.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

platform::FileRequest SchemeRequest(const QString& title, const QString& filter, const QString& folder,
                                    const QString& fileName) {
    platform::FileRequest request;
    request.defaultExtension = QStringLiteral("*");
    request.initialFolder = folder;
    request.fileName = fileName;
    request.filter = filter;
    request.title = title;
    request.flags = 4;
    return request;
}

} // namespace

bool ColorBoxPanel::ReadColorScheme(const QString& path, bool showMessage, QString* problem) {
    // SchemePath maps the chosen name, and messages show that mapped path rather than the one
    // passed in.
    const std::string schemePath = SchemeFile::SchemePath(LocalPath(path));
    std::vector<uint8_t> bytes;
    std::string reason;
    // Both reading the bytes and applying them to the workspace must succeed. Only then are the
    // tools told that the state changed.
    if (SchemeFile::Read(schemePath, bytes, reason) && LoadScheme(ws_, bytes, reason)) {
        host_.ToolStateChanged();
        return true;
    }
    const QString why = QString::fromStdString(reason);
    // The reason reaches problem even when no message is shown, so a caller can report it in its
    // own way.
    if (problem) *problem = why;
    if (showMessage)
        platform_.ask(host_.dialogParent(), QStringLiteral("Error - Load Colour Scheme"),
            QStringLiteral("The colour scheme could not be loaded from\n%1\n\n%2\n\nThe colour boxes have not been changed.")
                .arg(FromLocalPath(schemePath), why),
            platform::Buttons::Ok, platform::Icon::Critical);
    return false;
}

bool ColorBoxPanel::WriteColorScheme(const QString& path) {
    const std::string schemePath = SchemeFile::SchemePath(LocalPath(path));
    std::string reason;
    if (SchemeFile::Write(schemePath, ws_.Boxes, reason)) {
        // The name is remembered only after a good save, so later load and save dialogs propose
        // the file last written.
        schemeFileName_ = FromLocalPath(schemePath);
        return true;
    }
    platform_.ask(host_.dialogParent(), QStringLiteral("Error - Save Colour Scheme"),
        QStringLiteral("The colour scheme could not be saved to\n%1\n\n%2").arg(FromLocalPath(schemePath), QString::fromStdString(reason)),
        platform::Buttons::Ok, platform::Icon::Critical);
    return false;
}

void ColorBoxPanel::LoadSchemeMenuItem_Click() {
    commitRename();  // a name being typed belongs to the scheme being replaced
    const platform::FileChoice choice = platform_.openFile(
        host_.dialogParent(), SchemeRequest(QStringLiteral("Select Colour Scheme"),
                            QStringLiteral("Colour Schemes (*.CSC)| *.CSC|All files (*.*)|*.*"),
                            host_.browsedFolder(), schemeFileName_));
    // A cancelled or empty choice leaves the scheme as it was.
    if (choice.cancelled || choice.fileName.isEmpty()) return;
    LoadSchemeFile(choice.fileName);
}

bool ColorBoxPanel::LoadSchemeFile(const QString& path) {
    commitRename();
    if (!ReadColorScheme(path)) return false;
    // After a load the frame is redrawn and the engine refreshes everything, as any of the boxes
    // may now hold a new colour.
    frame_.update();
    engine_.RefreshAll();
    return true;
}

void ColorBoxPanel::SaveSchemeMenuItem_Click() {
    commitRename();  // the name being typed is saved with the scheme
    const platform::FileChoice choice = platform_.saveFile(
        host_.dialogParent(), SchemeRequest(QStringLiteral("Save Colour Scheme to"), QStringLiteral("Colour Scheme (*.CSC)| *.csc"),
                            host_.browsedFolder(), schemeFileName_));
    if (choice.cancelled || choice.fileName.isEmpty()) return;
    // A failed write is reported inside WriteColorScheme.
    WriteColorScheme(choice.fileName);
}
