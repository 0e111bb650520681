/*
 * Makes the master from a photo. The file path first checks the yield, then decodes with master
 * options, then yields again. It hands the result to MasterOfDecoded, which reads the image's
 * pixels in place and fits them, turned or not. A false from the yield at any step leaves an empty
 * picture marked abandoned, with no error.
 */
#include "imaging/qt/MasterDecode.h"

#include <utility>

#include "store/Fit.h"

namespace imaging {

DecodedMaster MasterOfDecoded(DecodedPicture&& photo, bool autoCrop, const std::function<bool()>& yieldAndContinue) {
    DecodedMaster out;
    // Moving into a local frees the decoded pixels when this function returns, whatever the caller
    // does with its own object.
    DecodedPicture held = std::move(photo);
    if (!held.ok()) {
        out.error = held.error.isEmpty() ? QStringLiteral("The picture cannot be decoded.") : held.error;
        return out;
    }
    const QImage& image = held.image;  // RGB32: 0xFFRRGGBB words
    const QSize full = held.fullSize.isValid() ? held.fullSize : image.size();
    // The stride is bytesPerLine / 4 words, so the fit steps over row padding in the image it
    // reads.
    const store::PixelBuffer buffer{reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
                                    static_cast<int>(image.bytesPerLine() / 4)};
    bool stopped = false;
    // Without a callback the fit always continues; otherwise a false is recorded so the result can
    // be discarded.
    const auto yield = [&] {
        stopped = yieldAndContinue && !yieldAndContinue();
        return !stopped;
    };
    // When the decode left the quarter turn undone, the turned fit performs it.
    out.picture = held.quarterTurn ? store::FitMasterTurned(buffer, full.width(), full.height(), autoCrop, yield)
                                   : store::FitMaster(buffer, full.width(), full.height(), autoCrop, yield);
    out.abandoned = stopped;
    // A stopped fit may have made part of a picture, so it is dropped.
    if (stopped) out.picture = Picture();
    else if (!out.ok()) out.error = QStringLiteral("The picture cannot be decoded.");
    return out;
}

DecodedMaster DecodeMasterFile(const QString& path, bool autoCrop, const std::function<bool()>& yieldAndContinue) {
    DecodedMaster out;
    if (yieldAndContinue && !yieldAndContinue()) {
        out.abandoned = true;
        return out;
    }
    DecodeOptions options;
    // An invalid size decodes a GIF or BMP whole; forMaster makes a JPEG's scale follow the
    // master's size, and the quarter turn is left to the fit.
    options.reduceFor = QSize();  // a GIF or BMP at full size
    options.autoCrop = autoCrop;
    options.forMaster = true;
    options.leaveQuarterTurn = true;
    options.keepGoing = yieldAndContinue;
    DecodedPicture photo = DecodePictureFile(path, options);
    if (photo.abandoned) {
        out.abandoned = true;
        return out;
    }
    // The one decode that does not yield inside (a JPEG's) ends here.
    if (photo.ok() && yieldAndContinue && !yieldAndContinue()) {
        out.abandoned = true;
        return out;
    }
    return MasterOfDecoded(std::move(photo), autoCrop, yieldAndContinue);
}

} // namespace imaging
