// Opening a picture: the quick preview of a click, the open dialog, the
// clipboard, and the full load that the background poll starts.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "imaging/qt/PictureDecoder.h"
#include "paint/qt/PictureView.h"
#include "shell/TintrollaForm.h"
#include "store/Analysis.h"
#include "store/MaskFile.h"
#include "store/SaveSet.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/FitPicture.h"
#include "store/qt/QtPaths.h"

namespace {
const QString kLoadError = QStringLiteral("Error - Unable to load picture");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

void TintrollaForm::File1_Click() {
    const QString name = File1->selectedName();
    if (name.isEmpty()) return;
    RequestPictureFile(store::StripTrailingBackslash(File1->path()) + '/' + name, false);
}

bool TintrollaForm::OfferToSaveWork() {
    Workspace& ws = workspace();
    // A work still being built has nothing of the user's to save yet.
    if (ws.PictureModified && !ws.LoadingPicture) {
        if (Ask(QStringLiteral("Warning - Not Saved"), QStringLiteral("Do you want to save your work now?"),
                platform::Buttons::YesNo) == platform::Answer::Yes) {
            SaveWork();
            // A save that failed or was called off keeps the work open.
            if (ws.PictureModified) return false;
        }
    }
    return true;
}

bool TintrollaForm::RequestPictureFile(const QString& path, bool namePath) {
    Workspace& ws = workspace();
    if (!OfferToSaveWork()) return false;
    ws.PictureModified = false;
    ws.PickupLabelVisible = false;
    ws.SetReferenceMode = false;

    // A work whose save another run left cut off is made whole first. One
    // that cannot be (still being saved by another copy of the program, or
    // its old files not to be put back) is not opened as a mix of two saves.
    if (store::FolderOf(path) == store::StripTrailingBackslash(PicsPath) + '/' &&
        !store::RecoverSaveSet(store::SaveSetMarker(store::LocalPath(store::StripExtension(path))))) {
        UpdatePictureCursor();
        ToolStateChanged();
        Ask(kLoadError, path + kCrLf + QStringLiteral("Its last save is unfinished and cannot be undone yet. Try again in a moment."),
            platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;
    }

    imaging::DecodeOptions options;
    options.autoCrop = ws.AutoCrop;
    options.deferSlow = true;
    const imaging::DecodedPicture photo = imaging::DecodePictureFile(path, options);
    preparedPhoto_ = PreparedPhoto();
    if (!photo.ok() && !photo.deferred) {
        UpdatePictureCursor();
        ToolStateChanged();
        Ask(kLoadError, namePath ? path + kCrLf + photo.error : photo.error, platform::Buttons::Ok,
            platform::Icon::Exclamation);
        return false;
    }
    // A large GIF or BMP is decoded by the full load, which yields meanwhile;
    // its preview comes with the fit.
    if (!photo.deferred) {
        const QFileInfo file(path);
        preparedPhoto_ = PreparedPhoto{path, ws.AutoCrop, file.size(), file.lastModified(), store::FitPicture(photo, ws.AutoCrop)};
        ws.Picture1 = preparedPhoto_.picture;
        RefreshPicture();
    }
    ws.PictureLoaded = false;
    CurrentPicturePath.clear();
    RequestedPicturePath = path;
    UpdatePictureCursor();
    ToolStateChanged();
    return true;
}

void TintrollaForm::OpenStartupPicture() {
    QString given = StartupPicturePath;
    StartupPicturePath.clear();
    if (given.startsWith(QStringLiteral("file:"))) {
        const QString local = QUrl(given).toLocalFile();
        if (!local.isEmpty()) given = local;
    }
    const QFileInfo info(given);  // a relative path is taken from the working folder
    // The browser shows the picture's folder with the picture selected, as
    // after a click there, and the request names it as the list does.
    QString path = info.absoluteFilePath();
    if (info.isFile() && showFolder(info.absolutePath())) {
        // A photo made since the list was read is listed now.
        if (!File1->selectName(info.fileName())) rereadFileList();
        if (File1->selectName(info.fileName())) path = store::StripTrailingBackslash(File1->path()) + '/' + info.fileName();
    }
    RequestPictureFile(path, true);
}

void TintrollaForm::TakeHandedPicture(const QString& path) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    StartupPicturePath = path;
    openHandedWhenFree();
}

void TintrollaForm::openHandedWhenFree() {
    if (StartupPicturePath.isEmpty() || !startupDone_) return;  // the start-up opens it
    // Opening inside a question or dialog would run in the middle of it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, this, &TintrollaForm::openHandedWhenFree);
        return;
    }
    // A photo nobody clicked here may be turned away: Cancel keeps the work
    // and drops the photo.
    Workspace& ws = workspace();
    if (ws.PictureModified && !ws.LoadingPicture) {
        const platform::Answer answer = Ask(QStringLiteral("Warning - Not Saved"), QStringLiteral("Do you want to save your work now?"),
                                            platform::Buttons::YesNoCancel);
        if (answer == platform::Answer::Yes) SaveWork();
        // Cancelled, or a save that failed or was called off: the work stays.
        if (answer == platform::Answer::Cancel || (answer == platform::Answer::Yes && ws.PictureModified)) {
            StartupPicturePath.clear();
            return;
        }
        ws.PictureModified = false;  // answered: the request asks nothing more
    }
    OpenStartupPicture();
}

void TintrollaForm::OpenFromFileMenuItem_Click() {
    platform::FileRequest request;
    request.defaultExtension = QStringLiteral("*");
    request.initialFolder = Dir1->path();
    request.filter = QStringLiteral("Picture files (BMP, JPG, GIF)| *.BMP;*.JPG;*.GIF|") + QStringLiteral("All files (*.*)|*.*");
    request.fileName = QString();
    request.title = QStringLiteral("Select a Picture");
    request.flags = 4;
    const platform::FileChoice choice = platformLayer().openFile(this, request);
    if (choice.cancelled || choice.fileName.isEmpty()) return;

    if (store::FolderOf(choice.fileName).isEmpty()) return;
    OpenPictureFile(choice.fileName);
    File1->setFocus();
}

bool TintrollaForm::OpenPictureFile(const QString& fileName) {
    const QString folder = store::FolderOf(fileName);
    const QString name = store::FileNameOf(fileName);
    if (folder.isEmpty()) return false;
    Drive1->setDriveOf(folder);
    Dir1->setPath(folder);
    File1->setEnabled(true);
    File1->setPath(QDir::cleanPath(folder));
    const bool shown = File1->selectName(name);
    File1_Click();
    return shown;
}

void TintrollaForm::OpenFromClipboardMenuItem_Click() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        platformLayer().beep();
        Ask(QStringLiteral("Open - from Clipboard"), QStringLiteral("The Clipbaord doesn't contain an Image"),
            platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    const imaging::DecodedPicture photo = imaging::DecodedFromImage(image);
    if (!photo.ok()) {
        Ask(kLoadError, photo.error, platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    // Painting not yet saved would be lost to the clipboard's picture as
    // much as to a file's.
    if (!OfferToSaveWork()) return;
    workspace().PictureModified = false;
    File1->setCurrentRow(-1);
    workspace().Picture1 = store::FitPicture(photo, false);  // the preview is never cropped
    RefreshPicture();
    RequestedPicturePath = kClipboardRequest;
}

bool TintrollaForm::loadAbandoned() {
    // An idle trip through the event loop is cheap but not free, and the
    // load passes here hundreds of times: yield on a time budget. Only a
    // yield can bring a newer request or a close.
    if (!yieldClock_.isValid() || yieldClock_.elapsed() >= kYieldBudgetMs) {
        platformLayer().processEvents(1);
        yieldClock_.start();
    }
    if (windowClosing_ || RequestedPicturePath != CurrentPicturePath || CurrentPicturePath.isEmpty()) {
        workspace().LoadingPicture = false;
        return true;
    }
    return false;
}

void TintrollaForm::failLoad(const QString& error) {
    Workspace& ws = workspace();
    ws.LoadingPicture = false;
    ws.PictureLoaded = false;
    unsetCursor();
    UpdatePictureCursor();
    ToolStateChanged();
    Ask(kLoadError, error, platform::Buttons::Ok, platform::Icon::Exclamation);
}

bool TintrollaForm::isPreviousWork(const QString& path) const {
    const QString stem = store::StripExtension(path);
    return path == stem + QStringLiteral(".bmp") && store::FolderOf(path) == PicsPath + '/' &&
           QFileInfo(stem + QStringLiteral(".bmo")).isFile();
}

void TintrollaForm::OpenPicture() {
    Workspace& ws = workspace();
    ws.PictureLoaded = false;
    ws.LoadingPicture = true;
    setCursor(Qt::WaitCursor);
    Picture1->setCursor(Qt::WaitCursor);
    yieldClock_.invalidate();   // the first abandon point yields
    // The click's decode, fitted, when it was of this very file.
    const PreparedPhoto prepared = std::exchange(preparedPhoto_, PreparedPhoto());
    auto preparedFor = [&](const QString& path) {
        const QFileInfo file(path);
        return !prepared.path.isEmpty() && prepared.path == path && prepared.autoCrop == ws.AutoCrop &&
               prepared.size == file.size() && prepared.modified == file.lastModified();
    };

    imaging::DecodedPicture photo;
    bool work = false;
    bool fitted = false;
    bool previewNow = false;
    if (RequestedPicturePath == kClipboardRequest) {
        const QString path = store::StripTrailingBackslash(PicsPath) + QStringLiteral("/From Clipboard.xyz");
        RequestedPicturePath = path;
        CurrentPicturePath = path;
        photo = imaging::DecodedFromImage(QGuiApplication::clipboard()->image());
        if (photo.image.isNull() && photo.fullSize.isEmpty())
            photo.error = QStringLiteral("The clipboard no longer holds a picture.");
    } else {
        CurrentPicturePath = RequestedPicturePath;
        work = isPreviousWork(CurrentPicturePath);
        if (work) {
            const QString bmo = store::StripExtension(CurrentPicturePath) + QStringLiteral(".bmo");
            photo = imaging::DecodePictureFile(bmo, QSize());
            if (photo.ok() && photo.image.size() != QSize(Workspace::kWidth, Workspace::kHeight))
                photo.error = QStringLiteral("The saved photo of this picture is not %1 x %2 pixels:").arg(Workspace::kWidth).arg(Workspace::kHeight) + kCrLf + bmo;
        } else if (preparedFor(CurrentPicturePath)) {
            ws.Picture2 = prepared.picture;
            fitted = true;
        } else {
            // Not previewed (a large GIF or BMP), or changed since: decode
            // here, yielding, so that a newer request or a close stops it.
            imaging::DecodeOptions options;
            options.autoCrop = ws.AutoCrop;
            options.keepGoing = [this] { return !loadAbandoned(); };
            photo = imaging::DecodePictureFile(CurrentPicturePath, options);
            // Whatever the decoder made of it, a load given up in one of its
            // yields says nothing to the user.
            if (photo.abandoned || !ws.LoadingPicture) return;
            previewNow = true;
        }
    }
    if (!fitted) {
        if (!photo.ok()) {
            failLoad(photo.error.isEmpty() ? QStringLiteral("The picture cannot be decoded.") : photo.error);
            return;
        }
        ws.Picture2 = store::FitPicture(photo, ws.AutoCrop);
        photo = imaging::DecodedPicture();  // the full photo is not needed any more
    }
    if (previewNow) {
        ws.Picture1 = ws.Picture2;
        RefreshPicture();
    }

    if (!store::AnalysePhoto(ws, [this] { return !loadAbandoned(); })) return;
    ToolStateChanged();
    if (loadAbandoned()) return;

    ws.Picture1 = ws.Picture2;
    ws.Image1 = ws.Picture2;
    for (int i = 1; i <= kColorBoxCount; ++i) ws.Boxes[i].reference = 0;
    RefreshPicture();

    if (work) {
        const QString bmo = store::StripExtension(CurrentPicturePath) + QStringLiteral(".bmo");
        if (store::ReadPaintMask(ws, store::LocalPath(bmo)) == store::MaskRead::Broken)
            Ask(QStringLiteral("Warning - Paint Mask"),
                QStringLiteral("The paint mask file of this picture is damaged:") + kCrLf +
                    store::StripExtension(bmo) + QStringLiteral(".msk") + kCrLf +
                    QStringLiteral("The picture opens without its paint."),
                platform::Buttons::Ok, platform::Icon::Exclamation);
        // A work without its scheme file keeps the colour boxes as they are.
        if (ws.LoadWithPicture && QFileInfo(store::StripExtension(bmo) + QStringLiteral(".csc")).isFile())
            ReadColorScheme(bmo);

        ws.StrokeNumber = 0;
        bool undone = false;
        for (int x = 0; x <= ws.WholeMaxX(); ++x) {
            if (loadAbandoned()) return;
            for (int y = 0; y <= ws.WholeMaxY(); ++y) {
                const int32_t v = ws.Stroke(x, y);
                if (v > ws.StrokeNumber) ws.StrokeNumber = v;
                if (v < 0) undone = true;
            }
        }
        ws.UndoEnabled = ws.StrokeNumber > 0;
        ws.RedoEnabled = undone;
        syncToolbar();
        for (int i = 1; i <= kColorBoxCount; ++i) {
            if (loadAbandoned()) return;
            engine().RepaintColor(i);
        }
        engine().RenderEdges(0);
    }

    ws.LoadingPicture = false;
    UpdatePictureCursor();
    ToolStateChanged();
    unsetCursor();
    ws.PictureLoaded = true;
    ws.PictureModified = false;
    for (const char* key : {"Save", "Print", "Delete"}) setToolbarButtonEnabled(QLatin1String(key), true);
    RefreshPicture();
}
