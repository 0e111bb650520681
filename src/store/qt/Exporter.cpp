// Exporting the repainted picture as a JPEG or bitmap file, or to the
// clipboard. Both always give the blended view.
#include "store/qt/Exporter.h"

#include "imaging/DibSurface.h"
#include "imaging/qt/BmpWriter.h"
#include "imaging/qt/SurfaceClipboard.h"
#include "model/Workspace.h"
#include "paint/PaintEngine.h"
#include "store/JpegWriter.h"
#include "store/ReplaceFile.h"
#include "store/qt/BrowserLists.h"
#include "store/qt/PictureBrowser.h"
#include "store/qt/QtPaths.h"

namespace {
const QString kExportTitle = QStringLiteral("Warning - Export to File");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

Exporter::Exporter(Workspace& ws, PaintEngine& engine, platform::Platform& platform, PictureBrowser& browser, Host& host)
    : ws_(ws), engine_(engine), platform_(platform), browser_(browser), host_(host) {}

platform::FileChoice Exporter::askExportFile(const QString& title, const QString& filter) {
    platform::FileRequest request;
    request.defaultExtension = QStringLiteral("*");
    request.initialFolder = browser_.folderShown();
    request.fileName = store::StripTrailingBackslash(browser_.exportFolder()) + '/' +
                       store::StripExtension(store::FileNameOf(host_.currentPicturePath())) + QStringLiteral(".jpg");
    request.filter = filter;
    request.title = title;
    request.flags = 4;  // no read-only box; an existing file is replaced without asking
    platform::FileChoice choice = platform_.saveFile(host_.dialogParent(), request);
    if (choice.fileName.isEmpty()) choice.cancelled = true;
    if (!choice.cancelled) browser_.setExportFolder(store::FolderOf(choice.fileName));
    return choice;
}

void Exporter::ExportToFileMenuItem_Click() {
    if (!ws_.PictureLoaded || ws_.LoadingPicture) return;

    const platform::FileChoice choice =
        askExportFile(QStringLiteral("Export Painted Picture to"),
                      QStringLiteral("JPEG Picture Format (*.jpg)|*.jpg|Bitmap Picture Format (*.bmp)|*.bmp"));
    if (choice.cancelled) return;
    // The export shows the edges blended whatever the option says.
    const bool plainView = !ws_.BlendEdges;
    if (plainView) engine_.RenderEdges(2);
    // The name's extension always follows the chosen format.
    const QString stem = store::StripExtension(choice.fileName);
    if (choice.filterIndex == 1) writeJpeg(stem);
    else writeBitmap(stem);
    if (plainView) engine_.RenderEdges(1);
    // A picture exported into the folder on show appears in the list.
    browser_.rereadFileList();
}

void Exporter::writeJpeg(const QString& stem) {
    // A JPEG that was not written says why, as the bitmap does.
    QString reason;
    bool written = false;
    try {
        written = store::SaveJPGpicture(ws_.Picture1, store::LocalPath(stem + QStringLiteral(".jpg")));
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    if (!written)
        platform_.ask(host_.dialogParent(), kExportTitle,
                      QStringLiteral("Unable to Write JPEG file.") + (reason.isEmpty() ? QString() : kCrLf + reason));
}

void Exporter::writeBitmap(const QString& stem) {
    store::Bytes bytes;
    QString error;
    std::string reason;
    bool written = imaging::EncodeBmp24(ws_.Picture1, bytes, error);
    if (written) {
        written = store::ReplaceFileWith(store::LocalPath(stem + QStringLiteral(".bmp")), bytes, false, reason);
        error = QString::fromLocal8Bit(reason.c_str());
    }
    if (!written)
        platform_.ask(host_.dialogParent(), kExportTitle, QStringLiteral("Unable to Write Bitmap file.") + kCrLf + error);
}

void Exporter::ToClipboardMenuItem_Click() {
    if (!ws_.PictureLoaded || ws_.LoadingPicture) return;
    const bool plainView = !ws_.BlendEdges;
    if (plainView) engine_.RenderEdges(2);
    DibSurface surface;
    surface.CreateFromPicture(ws_.Picture1);
    imaging::CopyToClipboard(surface, platform_, host_.dialogParent());
    if (plainView) engine_.RenderEdges(1);
}
