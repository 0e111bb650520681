// Saving a work into the PICS folder as its five files.
#include "store/qt/WorkSaver.h"

#include <QFileInfo>
#include <QLineEdit>

#include "imaging/qt/BmpWriter.h"
#include "model/Workspace.h"
#include "scheme/SchemeFile.h"
#include "scheme/qt/ColorBoxPanel.h"
#include "store/MaskFile.h"
#include "store/MasterFile.h"
#include "store/SaveSet.h"
#include "store/SafeFile.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/PictureBrowser.h"
#include "store/qt/PicsFolder.h"
#include "store/qt/QtPaths.h"
#include "store/qt/SaveForm.h"

namespace {
const QString kSaveTitle = QStringLiteral("Warning - Save in PICS folder");
const QString kCrLf = QStringLiteral("\r\n");

// A name that stays inside PICS: no folder separators, no control
// characters, and something left once the extension is dropped.
bool IsPlainName(const QString& name) {
    for (const QChar c : name)
        if (c == '/' || c == '\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    const QString stem = store::StripExtension(name);
    return !stem.isEmpty() && stem != QStringLiteral(".") && stem != QStringLiteral("..");
}
} // namespace

WorkSaver::WorkSaver(Workspace& ws, platform::Platform& platform, PictureBrowser& browser, ColorBoxPanel& boxes, Host& host)
    : ws_(ws), platform_(platform), browser_(browser), boxes_(boxes), host_(host) {}

bool WorkSaver::OfferToSaveWork() {
    // A work still being built has nothing of the user's to save yet.
    if (ws_.PictureModified && !ws_.LoadingPicture) {
        if (platform_.ask(host_.dialogParent(), QStringLiteral("Warning - Not Saved"),
                          QStringLiteral("Do you want to save your work now?"), platform::Buttons::YesNo) == platform::Answer::Yes) {
            SaveWork();
            // A save that failed or was called off keeps the work open.
            if (ws_.PictureModified) return false;
        }
    }
    return true;
}

bool WorkSaver::MayDropWork() {
    if (!ws_.PictureModified) return true;
    const platform::Answer answer = platform_.ask(host_.dialogParent(), QStringLiteral("Warning - Not Saved"),
                                                  QStringLiteral("Do you want to save your work now?"),
                                                  platform::Buttons::YesNoCancel);
    if (answer == platform::Answer::Cancel) return false;
    if (answer == platform::Answer::Yes) {
        SaveWork();
        // A save that failed or was called off would lose the work: it stays.
        return !ws_.PictureModified;
    }
    return true;
}

void WorkSaver::SaveWork() {
    Workspace& ws = ws_;
    const QString pics = browser_.picsPath();
    // Only a whole work is saved: not a preview, not a load half done.
    if (!ws.PictureLoaded || ws.LoadingPicture) return;
    // Nothing is tried in a folder that cannot take the files: the user
    // learns where PICS is before typing a name.
    if (!store::CanWriteFolder(pics)) {
        platform_.ask(host_.dialogParent(), kSaveTitle,
                      QStringLiteral("The picture can't be saved: the PICS folder can't be written.") + kCrLf + pics,
                      platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }

    SaveForm form(host_.dialogParent());
    form.SaveFilename->setText(store::FileNameOf(store::StripExtension(host_.currentPicturePath())));
    const bool saved = platform_.execDialog(form) == QDialog::Accepted;
    const QString name = saved ? form.SaveFilename->text() : QString();
    if (name.isEmpty()) return;
    if (!IsPlainName(name)) {
        platform_.ask(host_.dialogParent(), kSaveTitle,
                      QStringLiteral("\"%1\" can't be used as the name of a picture.").arg(name) + kCrLf +
                          QStringLiteral("Type a plain name: no \"/\" or \"\\\", and not empty, \".\" or \"..\"."),
                      platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }

    const QString base = store::StripTrailingBackslash(pics) + '/' + store::StripExtension(name);
    if (QFileInfo::exists(base + QStringLiteral(".bmp"))) {
        const QString question = QStringLiteral("Picture Name>> ") + store::FileNameOf(base) + QStringLiteral(".bmp") +
                                 kCrLf + kCrLf + QStringLiteral("Do you want to Overwrite it?") + kCrLf + kCrLf +
                                 QStringLiteral("Note: This will also overwrite the paint mask file and") + kCrLf +
                                 QStringLiteral("the color scheme file.");
        if (platform_.ask(host_.dialogParent(), QStringLiteral("Warning - Picture Already Exists in PICS Folder"), question,
                          platform::Buttons::YesNo) != platform::Answer::Yes)
            return;
    }

    boxes_.commitRename();  // a box name being typed belongs to the saved scheme
    host_.RefreshPicture();
    QString error;
    if (!writeWorkFiles(base, error)) {
        platform_.ask(host_.dialogParent(), kSaveTitle, error);
        return;
    }
    browser_.rereadFileList();
    ws.PictureModified = false;
    if (store::StripTrailingBackslash(browser_.files().path()) == store::StripTrailingBackslash(pics))
        browser_.files().selectName(store::FileNameOf(base) + QStringLiteral(".bmp"));
}

bool WorkSaver::writeWorkFiles(const QString& base, QString& error) {
    Workspace& ws = ws_;
    store::WorkFiles files;
    if (!imaging::EncodeBmp24(ws.Picture1, files.view, error) || !imaging::EncodeBmp24(ws.Picture2, files.photo, error))
        return false;
    files.mask = store::EncodePaintMask(ws.PaintMask);
    files.scheme = SchemeFile::Encode(ws.Boxes);
    // The photo at its own resolution as the fifth file: the bytes it was
    // read from while it is unchanged, else encoded afresh.
    files.master = store::MasterFileContent(ws.MasterJpeg, ws.Master);
    std::string reason;
    // The five go into place as one set: a failure or a crash on the way
    // leaves the old work whole.
    if (!store::SaveWorkFiles(store::LocalPath(base), files, reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    // Saving again writes these very bytes, not a second generation of JPEG.
    if (ws.Master.width() > 0) ws.MasterJpeg = std::move(files.master);
    boxes_.setSchemeFileName(base + QStringLiteral(".csc"));
    return true;
}
