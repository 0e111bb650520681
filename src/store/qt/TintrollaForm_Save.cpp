// Saving a work into the PICS folder as its four files.
#include <QFileInfo>
#include <QLineEdit>

#include "imaging/qt/BmpWriter.h"
#include "scheme/SchemeFile.h"
#include "shell/TintrollaForm.h"
#include "store/MaskFile.h"
#include "store/SaveSet.h"
#include "store/SafeFile.h"
#include "store/qt/BrowserLists.h"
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

void TintrollaForm::SaveWork() {
    Workspace& ws = workspace();
    // Only a whole work is saved: not a preview, not a load half done.
    if (!ws.PictureLoaded || ws.LoadingPicture) return;
    // Nothing is tried in a folder that cannot take the files: the user
    // learns where PICS is before typing a name.
    if (!store::CanWriteFolder(PicsPath)) {
        Ask(kSaveTitle,
            QStringLiteral("The picture can't be saved: the PICS folder can't be written.") + kCrLf + PicsPath,
            platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }

    SaveForm form(this);
    form.SaveFilename->setText(store::FileNameOf(store::StripExtension(CurrentPicturePath)));
    const bool saved = platformLayer().execDialog(form) == QDialog::Accepted;
    const QString name = saved ? form.SaveFilename->text() : QString();
    if (name.isEmpty()) return;
    if (!IsPlainName(name)) {
        Ask(kSaveTitle,
            QStringLiteral("\"%1\" can't be used as the name of a picture.").arg(name) + kCrLf +
                QStringLiteral("Type a plain name: no \"/\" or \"\\\", and not empty, \".\" or \"..\"."),
            platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }

    const QString base = store::StripTrailingBackslash(PicsPath) + '/' + store::StripExtension(name);
    if (QFileInfo::exists(base + QStringLiteral(".bmp"))) {
        const QString question = QStringLiteral("Picture Name>> ") + store::FileNameOf(base) + QStringLiteral(".bmp") +
                                 kCrLf + kCrLf + QStringLiteral("Do you want to Overwrite it?") + kCrLf + kCrLf +
                                 QStringLiteral("Note: This will also overwrite the paint mask file and") + kCrLf +
                                 QStringLiteral("the color scheme file.");
        if (Ask(QStringLiteral("Warning - Picture Already Exists in PICS Folder"), question, platform::Buttons::YesNo) !=
            platform::Answer::Yes)
            return;
    }

    commitRename();  // a box name being typed belongs to the saved scheme
    RefreshPicture();
    QString error;
    if (!writeWorkFiles(base, error)) {
        Ask(kSaveTitle, error, platform::Buttons::Ok);
        return;
    }
    rereadFileList();
    ws.PictureModified = false;
    if (store::StripTrailingBackslash(File1->path()) == store::StripTrailingBackslash(PicsPath))
        File1->selectName(store::FileNameOf(base) + QStringLiteral(".bmp"));
}

bool TintrollaForm::writeWorkFiles(const QString& base, QString& error) {
    Workspace& ws = workspace();
    store::Bytes view;
    store::Bytes photo;
    if (!imaging::EncodeBmp24(ws.Picture1, view, error) || !imaging::EncodeBmp24(ws.Picture2, photo, error)) return false;

    const QString targets[4] = {base + QStringLiteral(".bmp"), base + QStringLiteral(".bmo"),
                                base + QStringLiteral(".msk"), base + QStringLiteral(".csc")};
    const store::Bytes contents[4] = {view, photo, store::EncodePaintMask(ws.PaintMask), SchemeFile::Encode(ws.Boxes)};
    std::vector<store::StagedFile> staged(4);
    std::string reason;
    // Another copy of the program starting meanwhile leaves these drafts be.
    const store::FolderLock saving(store::FolderOf(store::LocalPath(base)), false);
    for (int i = 0; i < 4; ++i) {
        if (!store::StageFile(store::LocalPath(targets[i]), contents[i], staged[i], reason)) {
            for (store::StagedFile& s : staged) store::DiscardStaged(s);
            error = QString::fromStdString(reason);
            return false;
        }
    }
    // The four go into place as one set: a failure or a crash on the way
    // leaves the old work whole.
    if (!store::CommitFileSet(staged, store::SaveSetMarker(store::LocalPath(base)), reason)) {
        error = QString::fromStdString(reason);
        return false;
    }
    SchemeFileName = targets[3];
    return true;
}
