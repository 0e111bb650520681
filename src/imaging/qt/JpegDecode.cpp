/*
 * Picks a TurboJPEG reduction in eighths and decodes at it. Both chooser functions try m = 1..7
 * and return the first scale at which the fitted part of the photo, scaled by the decoded-to-full
 * ratio, still reaches the target. If no m passes, they return 8. The decoder reads the header,
 * leaves CMYK and YCCK to other readers, and decodes straight into a padded RGB32 image. One
 * decompressor handle serves every call.
 */
#include "imaging/qt/JpegDecode.h"

#include <turbojpeg.h>

#include "store/Fit.h"

namespace imaging {

namespace {
// One decompressor for the whole run: the program decodes on one thread.
tjhandle Decompressor() {
    // The handle is created once, on the first call, and is never destroyed; if creation fails,
    // every call sees null.
    static const tjhandle handle = tjInitDecompress();
    return handle;
}
} // namespace

QSize JpegScaledSize(QSize stored, int eighths) {
    const tjscalingfactor f{eighths, 8};
    // TJSCALED rounds up, so 4001 pixels at 3/8 gives 1501, not 1500.
    return QSize(TJSCALED(stored.width(), f), TJSCALED(stored.height(), f));
}

int JpegEighthsFor(QSize upright, QSize reduceFor, bool autoCrop) {
    // With no usable target or an empty photo, the photo is decoded at full scale.
    if (!reduceFor.isValid() || reduceFor.isEmpty() || upright.isEmpty()) return 8;
    const store::SourceRect shown =
        store::FitSource(upright.width(), upright.height(), reduceFor.width(), reduceFor.height(), autoCrop);
    for (int m = 1; m < 8; ++m) {
        // The fit maps the full size onto the decoded one, part for part.
        const QSize scaled = JpegScaledSize(upright, m);
        // For example, a 4000 x 3000 photo shown whole against 400 x 300 decodes to 500 x 375 at m
        // = 1, which passes, so 1 is returned.
        const double w = static_cast<double>(shown.width) * scaled.width() / upright.width();
        const double h = static_cast<double>(shown.height) * scaled.height() / upright.height();
        if (w >= reduceFor.width() && h >= reduceFor.height()) return m;
    }
    return 8;
}

int JpegEighthsForMaster(QSize upright, bool autoCrop) {
    if (upright.isEmpty()) return 8;
    // The cut is made against the 400 x 300 work shape, and MasterSize gives how much of that cut
    // the master keeps.
    const store::SourceRect cut = store::FitSource(upright.width(), upright.height(), 400, 300, autoCrop);
    const store::PictureSize keep = store::MasterSize(cut.width, cut.height);
    for (int m = 1; m < 8; ++m) {
        const QSize scaled = JpegScaledSize(upright, m);
        const double w = static_cast<double>(cut.width) * scaled.width() / upright.width();
        const double h = static_cast<double>(cut.height) * scaled.height() / upright.height();
        if (w >= keep.width && h >= keep.height) return m;
    }
    return 8;
}

QImage DecodeJpegScaled(const QByteArray& data, int eighths, QString& error) {
    error.clear();
    tjhandle tj = Decompressor();
    if (!tj) {
        error = QStringLiteral("The JPEG decoder cannot be started.");
        return QImage();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const auto length = static_cast<unsigned long>(data.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, bytes, length, &width, &height, &subsampling, &colorspace) != 0) {
        error = QStringLiteral("The picture cannot be decoded (%1).").arg(QString::fromLocal8Bit(tjGetErrorStr2(tj)));
        return QImage();
    }
    // A null image with an empty error tells the caller to fall back to Qt's reader.
    if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) return QImage();

    const QSize size = JpegScaledSize(QSize(width, height), eighths);
    // RGB32 is 0xFFRRGGBB in memory order B, G, R, X; the codec sets X to 0xFF.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        error = QStringLiteral("There is not enough memory to open the picture.");
        return QImage();
    }
    // The row pitch is the image's bytesPerLine, so Qt's row padding is kept.
    const int result = tjDecompress2(tj, bytes, length, image.bits(), size.width(),
                                     static_cast<int>(image.bytesPerLine()), size.height(), TJPF_BGRX, 0);
    // A warning leaves a usable image, which is returned as decoded.
    if (result != 0 && tjGetErrorCode(tj) != TJERR_WARNING) {
        error = QStringLiteral("The picture cannot be decoded (%1).").arg(QString::fromLocal8Bit(tjGetErrorStr2(tj)));
        return QImage();
    }
    return image;
}

} // namespace imaging
