// Decoding picture files: the JPEG scale, TurboJPEG against Qt's reader, the
// size limit of the full-size kinds, and decodes that stop when told.
#include <QBuffer>
#include <QImageReader>
#include <QtTest>
#include <turbojpeg.h>

#include "imaging/qt/JpegDecode.h"
#include "imaging/qt/PictureDecoder.h"
#include "support/PictureBytes.h"

using namespace picturebytes;

namespace {

// An asymmetric, grained picture: red rises to the right, green downward,
// blue in stripes, so a turn, a flip or a channel swap changes it.
QImage Grained(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    uint32_t seed = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int g = static_cast<int>(seed >> 28);
            image.setPixel(x, y, qRgb(30 + x * 200 / w + g, 20 + y * 200 / h + g, (x / 9 % 2) * 120 + 40 + g));
        }
    return image;
}

QByteArray Jpeg(const QImage& image, int subsampling, bool progressive) {
    const bool grey = subsampling == TJSAMP_GRAY;
    const QImage pixels = image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()), pixels.height(), grey ? TJPF_GRAY : TJPF_RGB,
                &out, &size, subsampling, 88, progressive ? TJFLAG_PROGRESSIVE : 0);
    const QByteArray result(reinterpret_cast<const char*>(out), qsizetype(size));
    tjFree(out);
    tjDestroy(tj);
    return result;
}

// The JPEG with an EXIF orientation tag after its SOI.
QByteArray WithOrientation(const QByteArray& jpeg, int orientation) {
    const char exif[] = {'\xFF', '\xE1', 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                         0x12, 0x01, 3, 0, 1, 0, 0, 0, char(orientation), 0, 0, 0, 0, 0, 0, 0};
    return jpeg.left(2) + QByteArray(exif, sizeof exif) + jpeg.mid(2);
}

// What Qt's own reader makes of the bytes, scaled to `scaled` when valid.
QImage QtRead(const QByteArray& data, QSize scaled = QSize()) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (scaled.isValid()) reader.setScaledSize(scaled);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Equal to the byte, the fourth byte of each pixel included.
bool SameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.width()) * 4) != 0) return false;
    return true;
}

} // namespace

class PictureDecoderTest : public QObject {
    Q_OBJECT
private slots:
    void jpegScaleIsTheSmallestThatFillsTheWorkPicture() {
        const struct { int w, h; bool crop; int eighths; } rows[] = {
            {6000, 4000, true, 1},    // the crop keeps 5326 x 4000: 666 x 500
            {3199, 2399, false, 1},   // 400 x 300 exactly, rounded up
            {1600, 1200, true, 3},    // the crop keeps 1598 columns: 399.5 at 2/8
            {800, 3000, false, 4},    // 300 wide at 3/8
            {100, 80, false, 8},      // smaller than the work picture: whole
        };
        for (const auto& r : rows)
            QVERIFY2(imaging::JpegEighthsFor(QSize(r.w, r.h), QSize(400, 300), r.crop) == r.eighths,
                     qPrintable(QString("%1 x %2").arg(r.w).arg(r.h)));
        QCOMPARE(imaging::JpegEighthsFor(QSize(6000, 4000), QSize(), false), 8);
    }

    void turboJpegDecodesAsQtDoesAtTheSameScale() {
        // Sizes that divide by 8 at every scale. (Where they do not, Qt's
        // reader decodes larger and smooths down to the size asked for.)
        const struct { const char* what; int subsampling; bool progressive; QSize size; } rows[] = {
            {"4:2:0", TJSAMP_420, false, QSize(320, 192)}, {"grey", TJSAMP_GRAY, false, QSize(320, 192)},
            {"progressive", TJSAMP_420, true, QSize(320, 192)}, {"large 4:4:4", TJSAMP_444, false, QSize(1600, 1216)},
        };
        for (const auto& r : rows) {
            const QByteArray jpeg = Jpeg(Grained(r.size.width(), r.size.height()), r.subsampling, r.progressive);
            for (const int k : {1, 2, 4, 8}) {
                QString error;
                const QImage ours = imaging::DecodeJpegScaled(jpeg, 8 / k, error);
                const QSize scaled((r.size.width() + k - 1) / k, (r.size.height() + k - 1) / k);
                QVERIFY2(error.isEmpty() && ours.size() == scaled, r.what);
                QVERIFY2(SameBytes(ours, QtRead(jpeg, k > 1 ? scaled : QSize())), qPrintable(QString("%1 at 1/%2").arg(r.what).arg(k)));
            }
        }
    }

    void orientationTagsTurnAsQtTurns() {
        const QByteArray plain = Jpeg(Grained(96, 64), TJSAMP_420, false);
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const QByteArray jpeg = WithOrientation(plain, orientation);
            const imaging::DecodedPicture full = imaging::DecodePictureData(jpeg, QSize());
            QVERIFY2(full.ok() && SameBytes(full.image, QtRead(jpeg)), qPrintable(QString::number(orientation)));
            QCOMPARE(full.fullSize, orientation >= 5 ? QSize(64, 96) : QSize(96, 64));
        }
        // A large photo stored on its side (3200 x 1600, red top left, blue
        // bottom right) is decoded at 1/8 and turned clockwise: the red lies
        // at the top right, the blue at the bottom left.
        QImage side(3200, 1600, QImage::Format_RGB32);
        side.fill(qRgb(240, 220, 30));
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 1600; ++x) side.setPixel(x, y, qRgb(220, 30, 20)), side.setPixel(x + 1600, y + 800, qRgb(30, 40, 210));
        const QImage image = imaging::DecodePictureData(WithOrientation(Jpeg(side, TJSAMP_420, false), 6), QSize(100, 100)).image;
        QCOMPARE(image.size(), QSize(200, 400));
        const QColor topRight = image.pixelColor(195, 5), bottomLeft = image.pixelColor(5, 395);
        QVERIFY(topRight.red() > 180 && topRight.blue() < 80 && bottomLeft.blue() > 150 && bottomLeft.red() < 80);
    }

    void sizeLimits() {
        // The full-size kinds have a pixel limit; a progressive JPEG is
        // limited by the coefficients it holds whole (a small one made to
        // claim 8000 x 8000 is refused before any decode); a GIF's image
        // placed beyond its screen counts at its far edge.
        const QByteArray progressive = Jpeg(Grained(64, 64), TJSAMP_420, true);
        QByteArray claim = progressive;
        claim.replace(claim.indexOf(QByteArray("\xFF\xC2", 2)) + 5, 4, "\x1F\x40\x1F\x40", 4);
        QByteArray wideGif = CanvasGif(100, 4096);
        wideGif[13 + 6 + 1] = char(0x88), wideGif[13 + 6 + 2] = char(0x13);   // the image sits at x = 5000
        const struct { const char* what; QByteArray bytes; const char* error; } rows[] = {
            {"gif at the limit", CanvasGif(4096, 4096), nullptr},
            {"gif one row over", CanvasGif(4096, 4097), "(4096 x 4097 pixels)"},
            {"gif image beyond its screen", wideGif, "(5001 x 4096 pixels)"},
            {"bmp one column over, no pixels", BareBmp(4097, 4096), "(4097 x 4096 pixels)"},
            {"progressive jpeg", progressive, nullptr},
            {"progressive jpeg claiming 8000 x 8000", claim, "184 MB"},
        };
        for (const auto& r : rows) {
            const imaging::DecodedPicture d = imaging::DecodePictureData(r.bytes);
            QVERIFY2(d.ok() == !r.error, qPrintable(QString(r.what) + ": " + d.error));
            if (r.error) QVERIFY2(d.error.startsWith("The picture is too large to open") && d.error.contains(r.error), qPrintable(d.error));
        }
    }

    void slowDecodesAreDeferredOrStopped() {
        const QByteArray gif = CodedGif(1800, 1200, [](int x, int y) { return (x / 7 + y / 5 * 3) % 256; });
        QImage bmp(1800, 1200, QImage::Format_RGB32);
        bmp.fill(qRgb(200, 120, 40));
        QByteArray bmpBytes;
        QBuffer out(&bmpBytes);
        QVERIFY(out.open(QIODevice::WriteOnly) && bmp.save(&out, "BMP"));
        for (const QByteArray& bytes : {gif, bmpBytes}) {
            imaging::DecodeOptions options;
            options.deferSlow = true;
            const imaging::DecodedPicture deferred = imaging::DecodePictureData(bytes, options);
            QVERIFY(deferred.deferred && deferred.image.isNull() && deferred.error.isEmpty());
            QCOMPARE(deferred.fullSize, QSize(1800, 1200));

            int calls = 0;
            options.deferSlow = false;
            for (const int stopAt : {1, 50}) {  // in the headers, and in the pixels
                calls = 0;
                options.keepGoing = [&calls, stopAt] { return ++calls < stopAt; };
                const imaging::DecodedPicture stopped = imaging::DecodePictureData(bytes, options);
                QVERIFY(stopped.abandoned && !stopped.ok() && calls == stopAt);
            }

            calls = 0;
            options.keepGoing = [&calls] { return ++calls > 0; };
            const imaging::DecodedPicture whole = imaging::DecodePictureData(bytes, options);
            QVERIFY(whole.ok() && !whole.abandoned && calls > 1000);   // it yields often
            QVERIFY(SameBytes(whole.image, QtRead(bytes)));
        }
    }
};

QTEST_MAIN(PictureDecoderTest)
#include "picture_decoder_test.moc"
