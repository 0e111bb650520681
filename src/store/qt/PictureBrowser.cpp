// The picture browser: drive, folder and file lists, the PICS and desktop
// shortcuts, and deleting a picture with its companion files.
#include "store/qt/PictureBrowser.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "store/SaveSet.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/PicsFolder.h"
#include "store/qt/QtPaths.h"
#include "store/qt/Trash.h"

namespace {
const QString kPattern = QStringLiteral("*.jpg;*.gif;*.bmp");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

PictureBrowser::PictureBrowser(DriveListBox& drives, FolderListBox& folders, FileListBox& files, const Folders& places,
                               platform::Platform& platform, Host& host)
    : drives_(drives), folders_(folders), files_(files), places_(places), platform_(platform), host_(host) {
    QObject::connect(&drives_, &DriveListBox::driveChosen, &alive_, [this] { Drive1_Change(); });
    QObject::connect(&folders_, &FolderListBox::pathChanged, &alive_, [this] { Dir1_Change(); });
    QObject::connect(&files_, &FileListBox::fileClicked, &alive_, [this] { File1_Click(); });
    files_.setPattern(kPattern);
    drives_.setAlwaysListed(places_.program);
}

void PictureBrowser::SetFileListPattern() { files_.setPattern(kPattern); }

QString PictureBrowser::folderShown() const { return folders_.path(); }

bool PictureBrowser::showFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir(folder).exists()) return false;
    drives_.setDriveOf(folder);
    // A highlighted entry is opened first, as the folder list does on its own.
    const QString highlighted = folders_.highlightedPath();
    if (!highlighted.isEmpty()) folders_.setPath(highlighted);
    if (!folders_.setPath(folder)) return false;
    files_.setEnabled(true);
    return true;
}

void PictureBrowser::ShowPicsFolder(bool firstTime, std::int64_t startedAtNs) {
    // Beside the program when it can be written there, else the user's own.
    const store::PicsPlace place = store::FindPicsFolder(places_.program, places_.userData, places_.sampleWorks);
    picsPath_ = place.path;
    if (place.ready && firstTime) {
        // A save cut off by a crash is undone, and the drafts that saves and
        // exports of earlier runs left behind go, before the folder is shown.
        store::RecoverSaveSets(store::LocalPath(picsPath_));
        store::RemoveStaleTemporaries(store::LocalPath(picsPath_), startedAtNs);
    }
    drives_.setAlwaysListed(picsPath_);
    const bool shown = showFolder(picsPath_);
    if (place.ready && shown) return;
    QString text = QStringLiteral("Can't find PICS folder.") + kCrLf + picsPath_;
    if (!place.ready)
        text += kCrLf + kCrLf + QStringLiteral("Works can be saved only once this folder exists and can be written.");
    platform_.ask(host_.dialogParent(), QStringLiteral("Warning - PICS Folder"), text);
}

void PictureBrowser::ShowDesktopFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
    // Many Linux desktops have no desktop folder: home is the nearest place.
    if (showFolder(folder) || showFolder(QDir::homePath())) return;
    platform_.ask(host_.dialogParent(), QStringLiteral("Warning - Shortcut to Desktop"),
                  QStringLiteral("Can't find Windows Desktop.") + kCrLf + folder);
}

void PictureBrowser::Dir1_Change() {
    SetFileListPattern();
    files_.setEnabled(true);
    files_.setPath(folders_.path());
    exportFolder_ = folders_.path();
    host_.endPickupAndSetReference();
}

void PictureBrowser::Drive1_Change() {
    folders_.setPath(drives_.drive());  // a drive that cannot be opened changes nothing
    host_.endPickupAndSetReference();
}

void PictureBrowser::rereadFileList() { files_.setPath(folders_.path()); }

void PictureBrowser::File1_Click() {
    const QString name = files_.selectedName();
    if (name.isEmpty()) return;
    host_.pictureClicked(store::StripTrailingBackslash(files_.path()) + '/' + name);
}

bool PictureBrowser::OpenPictureFile(const QString& fileName) {
    const QString folder = store::FolderOf(fileName);
    const QString name = store::FileNameOf(fileName);
    if (folder.isEmpty()) return false;
    drives_.setDriveOf(folder);
    folders_.setPath(folder);
    files_.setEnabled(true);
    files_.setPath(QDir::cleanPath(folder));
    const bool shown = files_.selectName(name);
    File1_Click();
    return shown;
}

void PictureBrowser::clearSelection() {
    files_.setCurrentRow(-1);
    files_.clearSelection();
}

void PictureBrowser::DeletePicture() {
    const QString name = files_.selectedName();
    if (name.isEmpty()) return;
    const QString folder = store::StripTrailingBackslash(files_.path());
    const bool trash = store::TrashTakes(folder);
    const QString question = QStringLiteral("Delete this Picture?") + kCrLf + kCrLf +
                             QStringLiteral("Note: This will also delete the paint mask file and") + kCrLf +
                             QStringLiteral("the color scheme file.") + kCrLf + kCrLf + store::WhereDeletedFilesGo(trash);
    if (platform_.ask(host_.dialogParent(), QStringLiteral("Delete - ") + name, question, platform::Buttons::YesNo) !=
        platform::Answer::Yes)
        return;

    // Only a work in PICS (a lower-case ".bmp") takes its companions along,
    // once a save of it by another copy of the program has ended.
    const bool work = folder == store::StripTrailingBackslash(picsPath_) && name == store::StripExtension(name) + QStringLiteral(".bmp");
    QString error;
    if (work) {
        std::string reason;
        if (!store::DeleteWorkFiles(store::LocalPath(folder + '/' + store::StripExtension(name)), reason,
                                    trash ? store::FileRemover(store::MoveToTrash) : store::FileRemover()))
            error = QString::fromLocal8Bit(reason.c_str());
    } else {
        QFile file(folder + '/' + name);
        if (!(trash ? file.moveToTrash() : file.remove())) error = file.errorString();
    }
    files_.reread();
    if (!error.isEmpty()) platform_.ask(host_.dialogParent(), QStringLiteral("Error - Unable to Delete Picture"), error);
}
