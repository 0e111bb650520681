// The master of a photo file: the work picture's cut at the photo's own
// resolution (capped), turned by its orientation tag, decoded in steps that
// can be abandoned.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "imaging/qt/JpegDecode.h"
#include "imaging/qt/MasterDecode.h"
#include "imaging/qt/PictureDecoder.h"
#include "store/Fit.h"
#include "store/qt/FitPicture.h"
#include "support/PictureBytes.h"

using namespace picturebytes;

namespace {

// A house front: a sky fading to the right over a brick-red wall, a dark
// window left of the middle and a green door on the right, none of it
// symmetric, so a turned, mirrored or shifted cut stands apart.
QImage House(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c = y < h / 3 ? qRgb(90 + x * 100 / w, 150, 230) : qRgb(170, 60 + y * 40 / h, 40);
            if (x > w / 5 && x < w * 2 / 5 && y > h / 2 && y < h * 4 / 5) c = qRgb(25, 30, 45);
            if (x > w * 3 / 4 && x < w * 7 / 8 && y > h * 2 / 5) c = qRgb(30, 140, 60);
            image.setPixel(x, y, c);
        }
    return image;
}

QString Put(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
    return file.fileName();
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// Mean absolute difference per channel of two colour-value pictures of one size.
double MeanDifference(const Picture& a, const Picture& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int s = 0; s < 24; s += 8) total += std::abs(((a.pixel(x, y) >> s) & 0xFF) - ((b.pixel(x, y) >> s) & 0xFF));
    return total / (3.0 * a.width() * a.height());
}

// The work picture the load makes of the file.
Picture WorkPicture(const QString& path, bool autoCrop) {
    imaging::DecodeOptions options;
    options.autoCrop = autoCrop;
    return store::FitPicture(imaging::DecodePictureFile(path, options), autoCrop);
}

} // namespace

class MasterDecodeTest : public QObject {
    Q_OBJECT
private slots:
    void jpegScaleKeepsTheCappedCut_data() {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<bool>("autoCrop");
        QTest::addColumn<int>("eighths");
        // 24 MP at 3:2, whole, kept at 4000 x 2667: 6/8 gives 4500 x 3000, 5/8 only 3750 columns.
        QTest::newRow("24 MP whole") << QSize(6000, 4000) << false << 6;
        // Cropped by 337 columns a side to 5326 x 4000, kept at 4000 x 3004:
        // 6/8 leaves 3994.5 columns of the cut, one short of the cap.
        QTest::newRow("24 MP cropped") << QSize(6000, 4000) << true << 7;
        // Whole, kept at 4000 x 2000: 7/8 gives 4375, 6/8 only 3750.
        QTest::newRow("5000 x 2500 whole") << QSize(5000, 2500) << false << 7;
        // Under the cap the cut keeps every pixel it has.
        QTest::newRow("1600 x 900 cropped") << QSize(1600, 900) << true << 8;
        QTest::newRow("8000 x 6000 whole") << QSize(8000, 6000) << false << 4;
    }
    void jpegScaleKeepsTheCappedCut() {
        QFETCH(QSize, photo);
        QFETCH(bool, autoCrop);
        QFETCH(int, eighths);
        QCOMPARE(imaging::JpegEighthsForMaster(photo, autoCrop), eighths);
    }

    void masterIsTheWorkPicturesCut_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("autoCrop");
        QTest::addColumn<QSize>("master");
        // 1600 x 900 cropped to 4:3 loses Int((533.33 + 0.5 - 400) / 2 * 3 + 0.5) = 201 columns a side.
        QTest::newRow("JPEG cropped") << Encoded(House(1600, 900), "JPEG") << true << QSize(1198, 900);
        QTest::newRow("JPEG whole") << Encoded(House(1600, 900), "JPEG") << false << QSize(1600, 900);
        QTest::newRow("JPEG over the cap") << Encoded(House(5000, 2500), "JPEG") << false << QSize(4000, 2000);
        QTest::newRow("BMP cropped") << Encoded(House(900, 600), "BMP") << true << QSize(798, 600);  // 51 columns a side
        QTest::newRow("GIF whole") << CodedGif(640, 200, [](int x, int y) { return (x / 40 + y / 50 * 3) % 7; }) << false
                                   << QSize(640, 200);
        // 900 x 600 stored; a quarter turn makes it 600 x 900, cropped by 225 rows a side to 600 x 450.
        const QByteArray stored = Encoded(House(900, 600), "JPEG");
        for (const int tag : {2, 3, 5, 6, 7, 8})
            for (const bool crop : {true, false}) {
                const bool quarter = tag >= 5;
                const QSize size = quarter ? (crop ? QSize(600, 450) : QSize(600, 900)) : (crop ? QSize(798, 600) : QSize(900, 600));
                QTest::addRow("tag %d %s", tag, crop ? "cropped" : "whole") << WithOrientation(stored, tag) << crop << size;
            }
    }
    void masterIsTheWorkPicturesCut() {
        QFETCH(QByteArray, file);
        QFETCH(bool, autoCrop);
        QFETCH(QSize, master);
        QTemporaryDir dir;
        const QString path = Put(dir, "photo", file);
        int yields = 0;
        const imaging::DecodedMaster m = imaging::DecodeMasterFile(path, autoCrop, [&] { return ++yields > 0; });
        QVERIFY2(m.ok(), qPrintable(m.error));
        QCOMPARE(QSize(m.picture.width(), m.picture.height()), master);
        QVERIFY(yields >= 2);
        // Reduced to the work's size it is the work picture, within a level or two.
        const double difference = MeanDifference(store::ScalePicture(m.picture, 400, 300), WorkPicture(path, autoCrop));
        QVERIFY2(difference <= 2.0, qPrintable(QString::number(difference)));
    }

    void abandonStopsTheDecode_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("stopAt");  // the yield that answers "stop"
        QTest::newRow("JPEG before it starts") << Encoded(House(1600, 1200), "JPEG") << 1;
        QTest::newRow("JPEG after its decode") << Encoded(House(1600, 1200), "JPEG") << 2;
        QTest::newRow("JPEG within the fit") << Encoded(House(1600, 1200), "JPEG") << 4;
        QTest::newRow("GIF while it is read") << CodedGif(600, 400, [](int x, int y) { return (x + y) / 30; }) << 20;
    }
    void abandonStopsTheDecode() {
        QFETCH(QByteArray, file);
        QFETCH(int, stopAt);
        QTemporaryDir dir;
        const QString path = Put(dir, "photo", file);
        int yields = 0;
        const imaging::DecodedMaster m = imaging::DecodeMasterFile(path, false, [&] { return ++yields < stopAt; });
        QVERIFY(m.abandoned && !m.ok() && m.error.isEmpty());
        QCOMPARE(yields, stopAt);  // not asked again once told to stop
    }

    void refusedFilesGiveAReason() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("waiting.jpg");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        const QString broken = Put(dir, "broken.jpg", Encoded(House(400, 300), "JPEG").left(300));
        for (const QString& path : {fifo, broken}) {
            const imaging::DecodedMaster m = imaging::DecodeMasterFile(path, true, [] { return true; });
            QVERIFY(!m.ok() && !m.abandoned && !m.error.isEmpty());
        }
    }

    void clipboardPictureIsItsOwnMaster() {
        imaging::DecodedPicture photo = imaging::DecodedFromImage(House(5000, 1000));
        const imaging::DecodedMaster m = imaging::MasterOfDecoded(std::move(photo), false, {});
        QCOMPARE(QSize(m.picture.width(), m.picture.height()), QSize(4000, 800));
        QVERIFY(photo.image.isNull());
    }
};

QTEST_MAIN(MasterDecodeTest)
#include "master_decode_test.moc"
