// The full load of a requested picture, run by the background poll. It
// yields to events on its way: a newer request or a close ends it quietly.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include "model/Workspace.h"
#include "paint/PaintEngine.h"
#include "scheme/qt/ColorBoxPanel.h"
#include "store/Analysis.h"
#include "store/MaskFile.h"
#include "store/qt/FitPicture.h"
#include "store/qt/PictureBrowser.h"
#include "store/qt/PictureLoader.h"
#include "store/qt/QtPaths.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
QString BmoOf(const QString& path) { return store::StripExtension(path) + QStringLiteral(".bmo"); }
} // namespace

// Each step that can end the load (failed, or given up for a newer request
// or a close) says so; the load then stops there.
void PictureLoader::OpenPicture() {
    beginLoad();
    bool work = false;
    if (!decodeRequested(work) || !analyse()) return;
    if (work) {
        readWorkFiles();
        if (!scanStrokes() || !repaintBoxes()) return;
    }
    finishLoad();
}

void PictureLoader::beginLoad() {
    ws_.PictureLoaded = false;
    ws_.LoadingPicture = true;
    // The old photo's master goes first: nothing may draw or save it over the new one.
    ++loadSerial_;
    masterPending_ = false;
    masterSource_ = MasterSource::None;
    clipboardPhoto_ = imaging::DecodedPicture();
    if (ws_.Master.width() > 0 || !ws_.MasterJpeg.empty()) {
        ws_.Master = Picture();
        ws_.MasterJpeg.clear();
        host_.masterChanged();
    }
    host_.showBusy(true);
    yieldClock_.invalidate();   // the first abandon point yields
}

bool PictureLoader::preparedFor(const QString& path) const {
    const QFileInfo file(path);
    return !prepared_.path.isEmpty() && prepared_.path == path && prepared_.autoCrop == ws_.AutoCrop &&
           prepared_.size == file.size() && prepared_.modified == file.lastModified();
}

// The photo of the request, fitted into Picture2: the clipboard's, a work's
// saved photo, the click's decode when it was of this very file, or a decode
// made here. `work` tells whether a saved work is opening.
bool PictureLoader::decodeRequested(bool& work) {
    photo_ = imaging::DecodedPicture();
    bool previewNow = false;
    masterAutoCrop_ = ws_.AutoCrop;
    masterSource_ = MasterSource::PhotoFile;
    if (requested_ == kClipboardRequest) {
        masterSource_ = MasterSource::Clipboard;
        const QString path = store::StripTrailingBackslash(browser_.picsPath()) + QStringLiteral("/From Clipboard.xyz");
        requested_ = current_ = path;
        prepared_ = PreparedPhoto();
        photo_ = imaging::DecodedFromImage(QGuiApplication::clipboard()->image());
        if (photo_.image.isNull() && photo_.fullSize.isEmpty())
            photo_.error = QStringLiteral("The clipboard no longer holds a picture.");
    } else {
        current_ = requested_;
        work = isPreviousWork(current_);
        if (work) masterSource_ = MasterSource::SavedWork;
        const bool prepared = !work && preparedFor(current_);
        if (prepared) ws_.Picture2 = prepared_.picture;
        prepared_ = PreparedPhoto();
        if (prepared) return true;
        if (work) {
            const QString bmo = BmoOf(current_);
            photo_ = imaging::DecodePictureFile(bmo, QSize());
            if (photo_.ok() && photo_.image.size() != QSize(Workspace::kWidth, Workspace::kHeight))
                photo_.error = QStringLiteral("The saved photo of this picture is not %1 x %2 pixels:").arg(Workspace::kWidth).arg(Workspace::kHeight) + kCrLf + bmo;
        } else {
            // Not previewed (a large GIF or BMP), or changed since: decode
            // here, yielding, so that a newer request or a close stops it.
            imaging::DecodeOptions options;
            options.autoCrop = ws_.AutoCrop;
            options.keepGoing = [this] { return !loadAbandoned(); };
            photo_ = imaging::DecodePictureFile(current_, options);
            // Whatever the decoder made of it, a load given up in one of its
            // yields says nothing to the user.
            if (photo_.abandoned || !ws_.LoadingPicture) return false;
            previewNow = true;
        }
    }
    if (!photo_.ok()) {
        failLoad(photo_.error.isEmpty() ? QStringLiteral("The picture cannot be decoded.") : photo_.error);
        return false;
    }
    ws_.Picture2 = store::FitPicture(photo_, ws_.AutoCrop);
    // The full photo is not needed any more, but for a clipboard picture,
    // which is its own master.
    if (masterSource_ == MasterSource::Clipboard) clipboardPhoto_ = std::move(photo_);
    photo_ = imaging::DecodedPicture();
    if (previewNow) {
        ws_.Picture1 = ws_.Picture2;
        host_.RefreshPicture();
    }
    return true;
}

// The analysis planes of the photo, and the photo shown unpainted.
bool PictureLoader::analyse() {
    if (!store::AnalysePhoto(ws_, [this] { return !loadAbandoned(); })) return false;
    host_.ToolStateChanged();
    if (loadAbandoned()) return false;
    ws_.Picture1 = ws_.Picture2;
    ws_.Image1 = ws_.Picture2;
    for (int i = 1; i <= kColorBoxCount; ++i) ws_.Boxes[i].reference = 0;
    host_.RefreshPicture();
    return true;
}

// A saved work's paint mask and, when asked for, its scheme.
void PictureLoader::readWorkFiles() {
    const QString bmo = BmoOf(current_);
    if (store::ReadPaintMask(ws_, store::LocalPath(bmo)) == store::MaskRead::Broken)
        platform_.ask(host_.dialogParent(), QStringLiteral("Warning - Paint Mask"),
                      QStringLiteral("The paint mask file of this picture is damaged:") + kCrLf +
                          store::StripExtension(bmo) + QStringLiteral(".msk") + kCrLf +
                          QStringLiteral("The picture opens without its paint."),
                      platform::Buttons::Ok, platform::Icon::Exclamation);
    // A work without its scheme file keeps the colour boxes as they are.
    if (ws_.LoadWithPicture && QFileInfo(store::StripExtension(bmo) + QStringLiteral(".csc")).isFile())
        boxes_.ReadColorScheme(bmo);
}

// The stroke counter from the mask, and what Undo and Redo can do.
bool PictureLoader::scanStrokes() {
    ws_.StrokeNumber = 0;
    bool undone = false;
    for (int x = 0; x <= ws_.WholeMaxX(); ++x) {
        if (loadAbandoned()) return false;
        for (int y = 0; y <= ws_.WholeMaxY(); ++y) {
            const int32_t v = ws_.Stroke(x, y);
            if (v > ws_.StrokeNumber) ws_.StrokeNumber = v;
            if (v < 0) undone = true;
        }
    }
    ws_.UndoEnabled = ws_.StrokeNumber > 0;
    ws_.RedoEnabled = undone;
    host_.syncToolbar();
    return true;
}

bool PictureLoader::repaintBoxes() {
    for (int i = 1; i <= kColorBoxCount; ++i) {
        if (loadAbandoned()) return false;
        engine_.RepaintColor(i);
    }
    engine_.RenderEdges(0);
    return true;
}

void PictureLoader::finishLoad() {
    ws_.LoadingPicture = false;
    host_.UpdatePictureCursor();
    host_.ToolStateChanged();
    host_.showBusy(false);
    ws_.PictureLoaded = true;
    ws_.PictureModified = false;
    host_.workShown(true);
    host_.RefreshPicture();
    masterPending_ = masterSource_ != MasterSource::None;
}

bool PictureLoader::loadAbandoned() {
    // An idle trip through the event loop is cheap but not free, and the
    // load passes here hundreds of times: yield on a time budget. Only a
    // yield can bring a newer request or a close.
    if (!yieldClock_.isValid() || yieldClock_.elapsed() >= kYieldBudgetMs) {
        platform_.processEvents(1);
        yieldClock_.start();
    }
    if (closing_ || requested_ != current_ || current_.isEmpty()) {
        ws_.LoadingPicture = false;
        return true;
    }
    return false;
}

void PictureLoader::failLoad(const QString& error) {
    ws_.LoadingPicture = false;
    ws_.PictureLoaded = false;
    clipboardPhoto_ = imaging::DecodedPicture();
    host_.showBusy(false);
    host_.UpdatePictureCursor();
    host_.ToolStateChanged();
    showLoadError(error);
}

bool PictureLoader::isPreviousWork(const QString& path) const {
    const QString stem = store::StripExtension(path);
    return path == stem + QStringLiteral(".bmp") && store::FolderOf(path) == browser_.picsPath() + '/' &&
           QFileInfo(stem + QStringLiteral(".bmo")).isFile();
}
