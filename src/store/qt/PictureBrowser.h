#pragma once
#include <QObject>
#include <QString>
#include <cstdint>

#include "platform/Platform.h"

class DriveListBox;
class FolderListBox;
class FileListBox;
class QWidget;

// The picture browser: the drive, folder and file lists the window built, the
// PICS and desktop shortcuts, and deleting a picture with its companions.
class PictureBrowser {
public:
    // What the browser asks of the window it lives in.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        // A folder or drive chosen ends the pickup and set-reference tools.
        virtual void endPickupAndSetReference() = 0;
        // A file of the list clicked (or chosen with the keyboard): open it.
        virtual void pictureClicked(const QString& path) = 0;
    };

    struct Folders {
        QString program;       // the program's own folder (a temporary one in tests)
        QString userData;      // where the user's PICS is made when the program's cannot be written
        QString sampleWorks;   // the installed sample works, copied into a new PICS
    };

    PictureBrowser(DriveListBox& drives, FolderListBox& folders, FileListBox& files, const Folders& places,
                   platform::Platform& platform, Host& host);

    DriveListBox& drives() { return drives_; }
    FolderListBox& folders() { return folders_; }
    FileListBox& files() { return files_; }

    QString picsPath() const { return picsPath_; }
    QString exportFolder() const { return exportFolder_; }
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }
    QString folderShown() const;

    // Finds (or makes) PICS and shows it. The first time, saves cut off by a
    // crash are undone and stale drafts from runs before `startedAtNs` go.
    void ShowPicsFolder(bool firstTime, std::int64_t startedAtNs);
    void ShowDesktopFolder();
    // Shows `folder` in the lists; false when it does not exist or cannot be opened.
    bool showFolder(const QString& folder);
    void rereadFileList();
    // Shows the file's folder, selects the file and opens it as a click on
    // it does. False when the list does not show it.
    bool OpenPictureFile(const QString& fileName);
    // The selected file opened again, as a click on it.
    void File1_Click();
    void clearSelection();
    void DeletePicture();

private:
    void Dir1_Change();
    void Drive1_Change();
    void SetFileListPattern();

    // The lists' signals reach the browser only while it lives (the window's
    // widgets outlive it).
    QObject alive_;
    DriveListBox& drives_;
    FolderListBox& folders_;
    FileListBox& files_;
    Folders places_;
    platform::Platform& platform_;
    Host& host_;
    QString picsPath_;
    QString exportFolder_;
};
