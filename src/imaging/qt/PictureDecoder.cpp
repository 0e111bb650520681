#include "imaging/qt/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <span>
#include <unistd.h>

#include "imaging/qt/JpegDecode.h"
#include "imaging/qt/YieldingDevice.h"
#include "store/PictureCheck.h"
#include "store/RegularFile.h"

namespace imaging {

namespace {
QString Tr(const char* text) { return QString::fromUtf8(text); }

enum class Kind { Jpeg, Gif, Bmp, Other };

// The kind is told by the first bytes, whatever the file's name says.
Kind KindOf(const QByteArray& head) {
    if (head.startsWith("\xFF\xD8\xFF")) return Kind::Jpeg;
    if (head.startsWith("GIF8")) return Kind::Gif;
    if (head.startsWith("BM")) return Kind::Bmp;
    return Kind::Other;
}

qint64 Pixels(QSize size) { return static_cast<qint64>(size.width()) * size.height(); }

QString TooLarge(QSize size) {
    return QStringLiteral("The picture is too large to open (%1 x %2 pixels).").arg(size.width()).arg(size.height());
}

// GIF, BMP and the rest have no reduced-scale decode.
QString TooLargeAtFullScale(QSize size) {
    return TooLarge(size) + QStringLiteral("\r\nOnly a JPEG picture may have more than %L1 pixels (%2 x %2).")
                                .arg(kMaxFullScalePixels)
                                .arg(4096);
}

std::span<const uint8_t> Bytes(const QByteArray& data) {
    return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

int Le16(const QByteArray& b, qsizetype at) {
    return static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8);
}

// The canvas a GIF reader allocates: the logical screen, widened to hold the
// first image where that lies outside it.
QSize GifCanvas(const QByteArray& b) {
    if (b.size() < 13) return QSize();
    int width = Le16(b, 6), height = Le16(b, 8);
    qsizetype i = 13;
    if (b[10] & 0x80) i += 3 * (qsizetype(1) << ((b[10] & 7) + 1));
    while (i < b.size() && b[i] == 0x21) {  // extensions before the image
        i += 2;
        while (i < b.size() && b[i] != 0) i += static_cast<uint8_t>(b[i]) + 1;
        ++i;
    }
    if (i + 9 <= b.size() && b[i] == 0x2C) {
        width = std::max(width, Le16(b, i + 1) + Le16(b, i + 5));
        height = std::max(height, Le16(b, i + 3) + Le16(b, i + 7));
    }
    return QSize(width, height);
}

// The photo turned as its orientation tag says, in the order Qt's reader
// applies it: mirror and flip, then a quarter turn clockwise (unless
// `leaveTurn`: the caller turns what it makes of the picture instead).
QImage Upright(QImage image, QImageIOHandler::Transformations t, bool leaveTurn = false) {
    if (t & (QImageIOHandler::TransformationMirror | QImageIOHandler::TransformationFlip))
        // In place: a master-sized decode is not held twice for it.
        image = std::move(image).mirrored(t & QImageIOHandler::TransformationMirror, t & QImageIOHandler::TransformationFlip);
    if ((t & QImageIOHandler::TransformationRotate90) && !leaveTurn) image = image.transformed(QTransform().rotate(90));
    return image;
}

QImage ReadWithQt(QIODevice& device, const QByteArray& format, QSize scaled, QString& error) {
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setAutoTransform(true);
    if (scaled.isValid()) reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (image.isNull()) error = reader.errorString();
    return image;
}

void Finish(DecodedPicture& out, QImage image, const YieldingDevice* device = nullptr) {
    if (device && device->stopped()) {
        out.abandoned = true;
        out.error = Tr("The picture was not opened: another one was asked for.");
        return;
    }
    if (image.isNull()) {
        if (out.error.isEmpty()) out.error = Tr("The picture cannot be decoded.");
        return;
    }
    out.error.clear();
    image.convertTo(QImage::Format_RGB32);  // in place where the depth allows
    out.image = std::move(image);
}

// The header's size and the limit for its kind; false with `out.error` set.
bool SizeAllowed(DecodedPicture& out, QSize upright, qint64 limit) {
    out.fullSize = upright;
    if (!upright.isValid() || upright.isEmpty()) {
        out.error = Tr("The picture's size cannot be read.");
        return false;
    }
    if (Pixels(upright) > limit) {
        out.error = limit == kMaxPicturePixels ? TooLarge(upright) : TooLargeAtFullScale(upright);
        return false;
    }
    return true;
}

bool Complete(DecodedPicture& out, const QByteArray& data) {
    out.error = QString::fromStdString(store::CheckComplete(Bytes(data)));
    return out.error.isEmpty();
}

DecodedPicture DecodeJpeg(const QByteArray& data, const DecodeOptions& o) {
    DecodedPicture out;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize stored = reader.size();
    const QImageIOHandler::Transformations turn = reader.transformation();
    const QSize upright = (turn & QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
    if (!SizeAllowed(out, upright, kMaxPicturePixels)) return out;
    uint64_t whole = 0;
    out.error = QString::fromStdString(store::CheckJpeg(Bytes(data), whole));
    if (!out.error.isEmpty()) return out;
    if (whole > static_cast<uint64_t>(kMaxJpegWholeImageBytes)) {
        out.error = TooLarge(upright) +
                    QStringLiteral("\r\nThis JPEG is stored in several passes (progressive), which are held whole "
                                   "while it is decoded: it would take %1 MB; at most %2 MB are allowed.")
                        .arg((whole + (1 << 20) - 1) >> 20)
                        .arg(kMaxJpegWholeImageBytes >> 20);
        return out;
    }

    const int eighths = o.forMaster ? JpegEighthsForMaster(upright, o.autoCrop) : JpegEighthsFor(upright, o.reduceFor, o.autoCrop);
    QImage image = DecodeJpegScaled(data, eighths, out.error);
    if (!image.isNull()) {
        Finish(out, Upright(std::move(image), turn, o.leaveQuarterTurn));
        out.quarterTurn = o.leaveQuarterTurn && (turn & QImageIOHandler::TransformationRotate90) && out.ok();
    } else if (out.error.isEmpty()) {
        // CMYK: Qt's reader, at the largest halving that is not smaller.
        int k = 8;
        while (k > 1 && k * eighths > 8) k /= 2;
        buffer.seek(0);
        QString ignored;
        if (k > 1) image = ReadWithQt(buffer, "jpeg", JpegScaledSize(stored, 8 / k), ignored);
        if (image.isNull()) {
            buffer.seek(0);
            image = ReadWithQt(buffer, "jpeg", QSize(), out.error);
        }
        Finish(out, std::move(image));
    }
    return out;
}

DecodedPicture DecodeGif(const QByteArray& data, const DecodeOptions& o) {
    DecodedPicture out;
    if (!SizeAllowed(out, GifCanvas(data), kMaxFullScalePixels) || !Complete(out, data)) return out;
    if (o.deferSlow && Pixels(out.fullSize) > kQuickDecodePixels) {
        out.deferred = true;
        return out;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    YieldingDevice device(buffer, o.keepGoing, true);
    QImage image = ReadWithQt(device, "gif", QSize(), out.error);
    Finish(out, std::move(image), &device);
    return out;
}

// The size a BMP's headers declare (either header kind), before a reader
// looks at the rest.
QSize BmpDeclared(const QByteArray& b) {
    if (b.size() < 26) return QSize();
    const auto le32 = [&](qsizetype at) { return qFromLittleEndian<qint32>(b.constData() + at); };
    if (le32(14) == 12) return QSize(Le16(b, 18), Le16(b, 20));
    const qint64 w = le32(18), h = le32(22);
    const qint64 big = std::numeric_limits<int>::max();
    return QSize(static_cast<int>(std::min(std::abs(w), big)), static_cast<int>(std::min(std::abs(h), big)));
}

// A BMP is read as a stream: its pixel data is as large as the picture.
DecodedPicture DecodeBmp(QIODevice& source, const DecodeOptions& o) {
    DecodedPicture out;
    const QByteArray head = source.peek(256);
    if (!SizeAllowed(out, BmpDeclared(head), kMaxFullScalePixels)) return out;
    YieldingDevice device(source, o.keepGoing, false);
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    // Reading the headers yields already: a newer request there is no error.
    if (device.stopped()) {
        Finish(out, QImage(), &device);
        return out;
    }
    if (!SizeAllowed(out, declared, kMaxFullScalePixels)) return out;
    out.error = QString::fromStdString(store::CheckBmpComplete(Bytes(head), static_cast<uint64_t>(source.size())));
    if (!out.error.isEmpty()) return out;
    if (o.deferSlow && Pixels(out.fullSize) > kQuickDecodePixels) {
        out.deferred = true;
        return out;
    }
    QImage image = reader.read();
    if (image.isNull()) out.error = reader.errorString();
    Finish(out, std::move(image), &device);
    return out;
}

// Any other kind Qt reads, at full size.
DecodedPicture DecodeOther(const QByteArray& data, const DecodeOptions& o) {
    DecodedPicture out;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (data.isEmpty() || !reader.canRead()) {
        out.error = Tr("The file is not a picture that can be opened (BMP, JPG or GIF).");
        return out;
    }
    const QSize stored = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (!SizeAllowed(out, turned ? stored.transposed() : stored, kMaxFullScalePixels)) return out;
    if (o.deferSlow && Pixels(out.fullSize) > kQuickDecodePixels) {
        out.deferred = true;
        return out;
    }
    QImage image = reader.read();
    if (image.isNull()) out.error = reader.errorString();
    Finish(out, std::move(image));
    return out;
}

DecodedPicture Dispatch(const QByteArray& data, const DecodeOptions& o) {
    switch (KindOf(data.left(4))) {
    case Kind::Jpeg: return DecodeJpeg(data, o);
    case Kind::Gif: return DecodeGif(data, o);
    case Kind::Bmp: {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        return DecodeBmp(buffer, o);
    }
    case Kind::Other: break;
    }
    return DecodeOther(data, o);
}
} // namespace

DecodedPicture DecodePictureData(const QByteArray& data, const DecodeOptions& options) {
    // A reading limit for the pictures we accept (4 bytes a pixel).
    if (QImageReader::allocationLimit() < 512) QImageReader::setAllocationLimit(512);
    return Dispatch(data, options);
}

DecodedPicture DecodePictureData(const QByteArray& data, QSize reduceFor) {
    DecodeOptions options;
    options.reduceFor = reduceFor;
    return DecodePictureData(data, options);
}

DecodedPicture DecodePictureFile(const QString& path, const DecodeOptions& options) {
    if (QImageReader::allocationLimit() < 512) QImageReader::setAllocationLimit(512);
    DecodedPicture out;
    // A FIFO or a device (a link to /dev/zero, say) is refused at once: it
    // would block the window, or feed it without end.
    uint64_t size = 0;
    std::string problem;
    const int fd = store::OpenRegularFile(QFile::encodeName(path).toStdString(), size, problem);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        out.error = fd < 0 ? QString::fromLocal8Bit(problem.c_str()) : file.errorString();
        return out;
    }
    if (size > static_cast<uint64_t>(kMaxPictureFileBytes)) {
        out.error = Tr("The picture file is too large to open.");
        return out;
    }
    const Kind kind = KindOf(file.peek(4));
    if (kind == Kind::Bmp) return DecodeBmp(file, options);
    if (kind == Kind::Gif && options.deferSlow) {
        // A large GIF is only measured here; the full load reads it.
        if (!SizeAllowed(out, GifCanvas(file.peek(65536)), kMaxFullScalePixels)) return out;
        if (Pixels(out.fullSize) > kQuickDecodePixels) {
            out.deferred = true;
            return out;
        }
    }
    // Never more than the file measured: one growing meanwhile is cut off.
    const QByteArray data = file.read(static_cast<qint64>(size));
    if (file.error() != QFileDevice::NoError) {
        out.error = file.errorString();
        return out;
    }
    return Dispatch(data, options);
}

DecodedPicture DecodePictureFile(const QString& path, QSize reduceFor) {
    DecodeOptions options;
    options.reduceFor = reduceFor;
    return DecodePictureFile(path, options);
}

DecodedPicture DecodedFromImage(const QImage& image) {
    DecodedPicture out;
    out.fullSize = image.size();
    if (image.isNull()) {
        out.error = Tr("There is no picture to open.");
        return out;
    }
    if (Pixels(image.size()) > kMaxPicturePixels) {
        out.error = TooLarge(image.size());
        return out;
    }
    out.image = image.convertToFormat(QImage::Format_RGB32);
    return out;
}

} // namespace imaging
