// Decoding picture files: TurboJPEG against Qt's reader, the size limit of
// the full-size kinds, and decodes that stop when told.
#include <QBuffer>
#include <QImageReader>
#include <QtTest>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

#include "imaging/qt/JpegDecode.h"
#include "imaging/qt/PictureDecoder.h"
#include "support/PictureBytes.h"

using namespace picturebytes;

namespace {

// Red rises to the right, green downward, blue in stripes.
QImage Grained(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(30 + x * 200 / w, 20 + y * 200 / h, (x / 9 % 2) * 120 + 40));
    return image;
}

bool PutBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Jpeg(const QImage& image, bool progressive) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()), pixels.height(), TJPF_RGB,
                &out, &size, TJSAMP_420, 88, progressive ? TJFLAG_PROGRESSIVE : 0);
    const QByteArray result(reinterpret_cast<const char*>(out), qsizetype(size));
    tjFree(out);
    tjDestroy(tj);
    return result;
}

// What Qt's own reader makes of the bytes, scaled to `scaled` when valid.
QImage QtRead(const QByteArray& data, QSize scaled = QSize()) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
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

// Whether two colours are within JPEG's error of each other.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 16 && std::abs(qGreen(a) - qGreen(b)) <= 16 && std::abs(qBlue(a) - qBlue(b)) <= 16;
}

// Every progressive scan after the first repeated until the file holds `scans`.
QByteArray ScanBomb(const QByteArray& progressive, int scans) {
    const qsizetype last = progressive.lastIndexOf("\xFF\xDA");
    const QByteArray scan = progressive.mid(last, progressive.size() - 2 - last);
    QByteArray out = progressive.left(progressive.size() - 2);
    for (int s = int(progressive.count("\xFF\xDA")); s < scans; ++s) out += scan;
    return out + "\xFF\xD9";
}

class PictureDecoderTest : public QObject {
    Q_OBJECT
private slots:
    void turboJpegDecodesAsQtDoesAtTheSameScale() {
        // Sizes that divide by 8 at every scale.
        const QByteArray jpeg = Jpeg(Grained(320, 192), false);
        for (const int k : {1, 2, 4, 8}) {
            QString error;
            const QImage ours = imaging::DecodeJpegScaled(jpeg, 8 / k, error);
            QVERIFY2(error.isEmpty() && SameBytes(ours, QtRead(jpeg, k > 1 ? QSize(320 / k, 192 / k) : QSize())), qPrintable(QString::number(k)));
        }
    }

    void orientationTagTurnsThePhoto() {
        // 64 x 32, red rising to the right: turned, it is 32 x 64 with red rising downward.
        const QImage stored = Grained(64, 32);
        const imaging::DecodedPicture photo = imaging::DecodePictureData(WithOrientation(Jpeg(stored, false), 6), QSize());
        QVERIFY2(photo.ok(), qPrintable(photo.error));
        QCOMPARE(photo.image.size(), QSize(32, 64));
        QCOMPARE(photo.fullSize, QSize(32, 64));
        // Clockwise: the stored bottom-left corner comes to the top left.
        QVERIFY(Near(photo.image.pixel(2, 2), stored.pixel(2, 29)));
        QVERIFY(Near(photo.image.pixel(29, 61), stored.pixel(61, 2)));
    }

    void onlyPlainFilesAreRead() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("waiting.jpg"), zero = dir.filePath("endless.jpg");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        QVERIFY(QFile::link("/dev/zero", zero));
        for (const QString& path : {fifo, zero}) {
            // Neither waits for a writer nor reads without end.
            const imaging::DecodedPicture photo = imaging::DecodePictureFile(path);
            QVERIFY(!photo.ok());
            QCOMPARE(photo.error, "Unable to read " + path + ": it is not a plain file.");
        }
    }

    void scanBombIsRefusedBeforeItsDecode() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bomb.jpg");
        QVERIFY(PutBytes(path, ScanBomb(Jpeg(Grained(320, 192), true), 3000)));
        imaging::DecodeOptions options;
        options.reduceFor = QSize();
        const imaging::DecodedPicture photo = imaging::DecodePictureFile(path, options);
        QVERIFY(!photo.ok());
        QVERIFY2(photo.error.contains("more passes (scans)"), qPrintable(photo.error));
        // 500 scans, as an encoder could write: opened.
        QVERIFY(PutBytes(path, ScanBomb(Jpeg(Grained(320, 192), true), 500)));
        QVERIFY(imaging::DecodePictureFile(path, options).ok());
    }

    void sizeLimits() {
        // The full-size kinds have a pixel limit; a progressive JPEG is
        // limited by the coefficients it holds whole (a small one made to
        // claim 8000 x 8000 is refused before any decode); a GIF's image
        // placed beyond its screen counts at its far edge.
        const QByteArray progressive = Jpeg(Grained(64, 64), true);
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
            QVERIFY(deferred.deferred && deferred.image.isNull() && deferred.fullSize == QSize(1800, 1200));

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
