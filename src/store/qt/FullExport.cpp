// The painted photo exported at its own resolution, as a JPEG or PNG file.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "imaging/MasterJpeg.h"
#include "model/Workspace.h"
#include "paint/MasterRender.h"
#include "store/ReplaceFile.h"
#include "store/qt/Exporter.h"
#include "store/qt/PictureBrowser.h"
#include "store/qt/QtPaths.h"

namespace {
const QString kExportTitle = QStringLiteral("Warning - Export to File");
const QString kCrLf = QStringLiteral("\r\n");

// The export shows the edges blended whatever the option says; the option
// comes back however the render ends.
class BlendedView {
public:
    explicit BlendedView(Workspace& ws) : ws_(ws), was_(ws.BlendEdges) { ws_.BlendEdges = true; }
    ~BlendedView() { ws_.BlendEdges = was_; }
    BlendedView(const BlendedView&) = delete;
    BlendedView& operator=(const BlendedView&) = delete;

private:
    Workspace& ws_;
    bool was_;
};

store::Bytes JpegOf(const Picture& photo, Workspace& ws) {
    Picture painted;
    {
        const BlendedView blended(ws);
        painted = master::RenderWhole(photo, ws);
    }
    return imaging::EncodeJpeg(painted, Exporter::kFullJpegQuality, imaging::ChromaSampling::Half);
}

// Rendered straight into the image's rows: no second copy of a large picture.
store::Bytes PngOf(const Picture& photo, Workspace& ws) {
    QImage image(photo.width(), photo.height(), QImage::Format_RGB32);
    if (image.isNull()) return {};
    {
        const BlendedView blended(ws);
        master::Render(photo, ws, {0, 0, photo.width(), photo.height()},
                       {reinterpret_cast<uint32_t*>(image.bits()), static_cast<int>(image.bytesPerLine() / 4),
                        master::PixelFormat::Argb32});
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    image = QImage();
    return store::Bytes(bytes.begin(), bytes.end());
}
} // namespace

void Exporter::ExportFullResolutionMenuItem_Click() {
    if (!ws_.PictureLoaded || ws_.LoadingPicture) return;

    const platform::FileChoice choice =
        askExportFile(QStringLiteral("Export Painted Picture at Full Resolution to"),
                      QStringLiteral("JPEG Picture Format (*.jpg)|*.jpg|PNG Picture Format (*.png)|*.png"));
    if (choice.cancelled) return;
    const bool jpeg = choice.filterIndex == 1;
    // The name's extension always follows the chosen format.
    const QString path = store::StripExtension(choice.fileName) + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
    // Without a master (a work saved before there were any) the 400 x 300
    // photo is the best there is.
    const Picture& photo = ws_.Master.width() > 0 ? ws_.Master : ws_.Picture2;
    QString reason;
    bool written = false;
    try {
        const store::Bytes bytes = jpeg ? JpegOf(photo, ws_) : PngOf(photo, ws_);
        std::string error;
        written = !bytes.empty() && store::ReplaceFileWith(store::LocalPath(path), bytes, false, error);
        reason = QString::fromLocal8Bit(error.c_str());
    } catch (const std::bad_alloc&) {
        reason = QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels.")
                     .arg(photo.width()).arg(photo.height());
    }
    if (!written)
        platform_.ask(host_.dialogParent(), kExportTitle,
                      (jpeg ? QStringLiteral("Unable to Write JPEG file.") : QStringLiteral("Unable to Write PNG file.")) +
                          (reason.isEmpty() ? QString() : kCrLf + reason));
    // A picture exported into the folder on show appears in the list.
    browser_.rereadFileList();
}
