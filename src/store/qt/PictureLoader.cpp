// Opening a picture: the quick preview of a click, the open dialog, the
// clipboard and a photo given on the command line. The full load the
// background poll starts is in PictureLoad.cpp.
#include "store/qt/PictureLoader.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include "model/Workspace.h"
#include "store/SaveSet.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/FitPicture.h"
#include "store/qt/PictureBrowser.h"
#include "store/qt/QtPaths.h"
#include "store/qt/WorkSaver.h"

namespace {
const QString kLoadError = QStringLiteral("Error - Unable to load picture");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

PictureLoader::PictureLoader(Workspace& ws, PaintEngine& engine, platform::Platform& platform, PictureBrowser& browser,
                             ColorBoxPanel& boxes, WorkSaver& saver, Host& host)
    : ws_(ws), engine_(engine), platform_(platform), browser_(browser), boxes_(boxes), saver_(saver), host_(host) {}

void PictureLoader::showLoadError(const QString& text) {
    platform_.ask(host_.dialogParent(), kLoadError, text, platform::Buttons::Ok, platform::Icon::Exclamation);
}

bool PictureLoader::RequestPictureFile(const QString& path, bool namePath) {
    if (!saver_.OfferToSaveWork()) return false;
    ws_.PictureModified = false;
    ws_.PickupLabelVisible = false;
    ws_.SetReferenceMode = false;

    // A work whose save another run left cut off is made whole first. One
    // that cannot be (still being saved by another copy of the program, or
    // its old files not to be put back) is not opened as a mix of two saves.
    if (store::FolderOf(path) == store::StripTrailingBackslash(browser_.picsPath()) + '/' &&
        !store::RecoverSaveSet(store::SaveSetMarker(store::LocalPath(store::StripExtension(path))))) {
        host_.UpdatePictureCursor();
        host_.ToolStateChanged();
        showLoadError(path + kCrLf + QStringLiteral("Its last save is unfinished and cannot be undone yet. Try again in a moment."));
        return false;
    }

    imaging::DecodeOptions options;
    options.autoCrop = ws_.AutoCrop;
    options.deferSlow = true;
    const imaging::DecodedPicture photo = imaging::DecodePictureFile(path, options);
    prepared_ = PreparedPhoto();
    if (!photo.ok() && !photo.deferred) {
        host_.UpdatePictureCursor();
        host_.ToolStateChanged();
        showLoadError(namePath ? path + kCrLf + photo.error : photo.error);
        return false;
    }
    // A large GIF or BMP is decoded by the full load, which yields meanwhile;
    // its preview comes with the fit.
    if (!photo.deferred) {
        const QFileInfo file(path);
        prepared_ = PreparedPhoto{path, ws_.AutoCrop, file.size(), file.lastModified(), store::FitPicture(photo, ws_.AutoCrop)};
        ws_.Picture1 = prepared_.picture;
        host_.RefreshPicture();
    }
    ws_.PictureLoaded = false;
    current_.clear();
    requested_ = path;
    host_.UpdatePictureCursor();
    host_.ToolStateChanged();
    return true;
}

void PictureLoader::OpenStartupPicture() {
    QString given = startupPicture_;
    startupPicture_.clear();
    if (given.startsWith(QStringLiteral("file:"))) {
        const QString local = QUrl(given).toLocalFile();
        if (!local.isEmpty()) given = local;
    }
    const QFileInfo info(given);  // a relative path is taken from the working folder
    // The browser shows the picture's folder with the picture selected, as
    // after a click there, and the request names it as the list does.
    QString path = info.absoluteFilePath();
    FileListBox& files = browser_.files();
    if (info.isFile() && browser_.showFolder(info.absolutePath())) {
        // A photo made since the list was read is listed now.
        if (!files.selectName(info.fileName())) browser_.rereadFileList();
        if (files.selectName(info.fileName())) path = store::StripTrailingBackslash(files.path()) + '/' + info.fileName();
    }
    RequestPictureFile(path, true);
}

void PictureLoader::OpenFromFileMenuItem_Click() {
    platform::FileRequest request;
    request.defaultExtension = QStringLiteral("*");
    request.initialFolder = browser_.folderShown();
    request.filter = QStringLiteral("Picture files (BMP, JPG, GIF)| *.BMP;*.JPG;*.GIF|") + QStringLiteral("All files (*.*)|*.*");
    request.fileName = QString();
    request.title = QStringLiteral("Select a Picture");
    request.flags = 4;
    const platform::FileChoice choice = platform_.openFile(host_.dialogParent(), request);
    if (choice.cancelled || choice.fileName.isEmpty()) return;

    if (store::FolderOf(choice.fileName).isEmpty()) return;
    browser_.OpenPictureFile(choice.fileName);
    browser_.files().setFocus();
}

void PictureLoader::OpenFromClipboardMenuItem_Click() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        platform_.beep();
        platform_.ask(host_.dialogParent(), QStringLiteral("Open - from Clipboard"),
                      QStringLiteral("The Clipbaord doesn't contain an Image"), platform::Buttons::Ok,
                      platform::Icon::Exclamation);
        return;
    }
    const imaging::DecodedPicture photo = imaging::DecodedFromImage(image);
    if (!photo.ok()) {
        showLoadError(photo.error);
        return;
    }
    // Painting not yet saved would be lost to the clipboard's picture as
    // much as to a file's.
    if (!saver_.OfferToSaveWork()) return;
    ws_.PictureModified = false;
    browser_.files().setCurrentRow(-1);
    ws_.Picture1 = store::FitPicture(photo, false);  // the preview is never cropped
    host_.RefreshPicture();
    requested_ = kClipboardRequest;
}

void PictureLoader::forgetPicture() {
    ws_.PictureLoaded = false;
    current_.clear();
    requested_.clear();
}
