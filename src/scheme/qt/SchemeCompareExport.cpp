// Schemes side by side as one picture: the tiles at the size drawn, each
// with its scheme's name under it, written as JPEG or PNG.
#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include "platform/Platform.h"
#include "scheme/qt/SchemeCompareDialog.h"
#include "store/ReplaceFile.h"
#include "store/qt/QtPaths.h"

namespace {
// Margin in sheet pixels around and between tiles. Each caption's height also includes one gap.
constexpr int kSheetGap = 8;
constexpr int kJpegQuality = 90;
} // namespace

QImage SchemeCompareDialog::gridImage() const {
    // With no tiles drawn, a null image is returned.
    if (images_.empty()) return QImage();
    // All the tiles share the first one's pixel size, since relayout renders them all at one w by
    // h.
    const int w = images_.front().width(), h = images_.front().height();
    QFont font = this->font();
    // Caption text grows with the tiles but never goes below 12 pixels: 480-pixel-high tiles give
    // 20, and 200-pixel-high ones give 12.
    font.setPixelSize(std::max(12, h / 24));
    const int caption = QFontMetrics(font).height() + kSheetGap;
    const int columns = layout_.columns, rows = layout_.rows;
    // For example, 2 by 2 tiles of 300 by 200 with a 24-pixel caption give 2*300 + 3*8 = 624 wide
    // and 2*224 + 3*8 - 8 = 464 high. There is a gap above each row, and no extra gap below the
    // last caption beyond the one it already contains.
    QImage sheet(columns * w + (columns + 1) * kSheetGap, rows * (h + caption) + (rows + 1) * kSheetGap - kSheetGap,
                 QImage::Format_RGB32);
    // The white fill is what shows in the gaps and behind the captions.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < static_cast<int>(images_.size()); ++i) {
        const int x = kSheetGap + (i % columns) * (w + kSheetGap);
        // Each row step is a tile, its caption strip and one gap.
        const int y = kSheetGap + (i / columns) * (h + caption + kSheetGap);
        painter.drawImage(x, y, images_[static_cast<size_t>(i)]);
        const QString name = QFontMetrics(font).elidedText(tileLabel(i), Qt::ElideMiddle, w);
        // The name is elided to the tile's width and centred in the strip below it.
        painter.drawText(QRect(x, y + h, w, caption), Qt::AlignCenter, name);
    }
    return sheet;
}

bool SchemeCompareDialog::exportGrid() {
    platform::FileRequest request;
    request.title = QStringLiteral("Export Compared Schemes to");
    request.filter = QStringLiteral("JPEG Picture Format (*.jpg)|*.jpg|PNG Picture Format (*.png)|*.png");
    request.initialFolder = folder_;
    request.fileName = QStringLiteral("Schemes.jpg");
    request.defaultExtension = QStringLiteral("*");
    request.flags = 4;  // an existing file is replaced without asking, as exports are
    const platform::FileChoice choice = platform_.saveFile(this, request);
    if (choice.cancelled || choice.fileName.isEmpty()) return false;

    // The name's extension always follows the chosen format.
    const bool png = choice.filterIndex == 2;
    // For example, "Schemes.jpeg" chosen with the PNG filter is written as "Schemes.png".
    const QString path = store::StripExtension(choice.fileName) + (png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // Encoding into memory first means a failed encode never touches an existing file.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, png ? "png" : "jpeg");
    if (!png) writer.setQuality(kJpegQuality);
    bool written = writer.write(gridImage());
    QString error = written ? QString() : writer.errorString();
    if (written) {
        std::string reason;
        const store::Bytes bytes(encoded.begin(), encoded.end());
        // If the replacement fails, error takes the store's reason.
        written = store::ReplaceFileWith(store::LocalPath(path), bytes, false, reason);
        error = QString::fromLocal8Bit(reason.c_str());
    }
    // One warning covers both a failed encode and a failed write, with the reason on the next
    // line.
    if (!written)
        platform_.message(this, {QStringLiteral("Warning - Export to File"),
                                 (png ? QStringLiteral("Unable to Write PNG file.") : QStringLiteral("Unable to Write JPEG file.")) +
                                     QStringLiteral("\r\n") + error,
                                 platform::Buttons::Ok, platform::Icon::None});
    return written;
}
