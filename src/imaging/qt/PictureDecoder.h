#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// Turns picture files (BMP, JPEG, GIF) and clipboard images into upright
// RGB32 images, refusing broken, cut-off and absurdly large pictures before
// they cost a crash, a hang or a huge allocation.
namespace imaging {

// Larger pictures are refused: about 100 megapixels. JPEGs are decoded at
// reduced scale, so this costs them little memory.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;
// A progressive (or multi-scan) JPEG is held whole while it is decoded, 2
// bytes for each coefficient of the full-size picture: about 3 bytes a pixel
// for a camera's 4:2:0. Enough for a 50 megapixel photo.
inline constexpr qint64 kMaxJpegWholeImageBytes = 160LL * 1024 * 1024;
// GIF, BMP and the other kinds are decoded at full size, 4 bytes a pixel, and
// held while the fit runs: a limit of 64 MB of pixels keeps the program
// under about 150 MB.
inline constexpr qint64 kMaxFullScalePixels = 4096LL * 4096;
// A full-size decode larger than this is slow enough (a GIF takes some 80 ns
// a pixel) that it belongs to the full load, which yields while it reads.
inline constexpr qint64 kQuickDecodePixels = 2'000'000;
// Files larger than this are not read at all.
inline constexpr qint64 kMaxPictureFileBytes = 512LL * 1024 * 1024;

struct DecodeOptions {
    // The work size: a JPEG is decoded at the smallest scale that still
    // gives this many pixels of the part the fit shows. Invalid: full size.
    QSize reduceFor = QSize(400, 300);
    bool autoCrop = false;
    // A JPEG is decoded for the master instead (JpegEighthsForMaster): at
    // the smallest scale that keeps the cut at its own resolution, capped.
    bool forMaster = false;
    // A JPEG whose orientation tag asks for a quarter turn is left unturned
    // (mirrored as the tag says) with `quarterTurn` set: a second copy of a
    // large decode is not made only to turn it.
    bool leaveQuarterTurn = false;
    // Checks a slow GIF or BMP (above kQuickDecodePixels) without decoding
    // it: the result is `deferred`, or an error found in its headers.
    bool deferSlow = false;
    // Runs often while a GIF or BMP is read; false stops the decode, which
    // then ends `abandoned`.
    std::function<bool()> keepGoing;
};

struct DecodedPicture {
    QImage image;    // upright, RGB32; may be a reduced-scale copy
    QSize fullSize;  // the upright size the picture really has
    QString error;   // empty when decoded
    bool deferred = false;   // checked, left for a decode that yields
    bool abandoned = false;  // stopped by `keepGoing`
    bool quarterTurn = false;  // `image` still wants a quarter turn clockwise to be upright
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Decodes a file, reading it once: a JPEG or GIF whole into memory, a BMP
// as a stream.
DecodedPicture DecodePictureFile(const QString& path, const DecodeOptions& options = {});
DecodedPicture DecodePictureFile(const QString& path, QSize reduceFor);
DecodedPicture DecodePictureData(const QByteArray& data, const DecodeOptions& options = {});
DecodedPicture DecodePictureData(const QByteArray& data, QSize reduceFor);

// A picture already in memory (the clipboard's), under the same size limit.
DecodedPicture DecodedFromImage(const QImage& image);

} // namespace imaging
