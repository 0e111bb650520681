#pragma once
#include <cstdint>
#include <functional>

#include "model/Picture.h"

// Fitting a photo to the work picture: the auto-crop arithmetic and a smooth
// area-averaging resampler over plain pixel buffers.
namespace store {

// A source rectangle in pixels of the photo as the user sees it (upright).
struct SourceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SourceRect&) const = default;
};

// The part of a W x H photo drawn into the Dw x Dh work picture. Stretched:
// the whole photo. Auto crop: the ratios are single precision; the wider
// side loses c = Int(((W / rH + 0.5 - Dw) / 2) * rH + 0.5) pixels at each end
// (likewise for the taller side), never less than 0 and never so many that
// nothing is left.
SourceRect FitSource(int W, int H, int Dw, int Dh, bool autoCrop);

// Pixels as 0xAARRGGBB words (the alpha byte is ignored), rows `stride`
// words apart.
struct PixelBuffer {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Draws the source rectangle (x0, y0, w, h in buffer pixels, fractions
// allowed) into a dw x dh picture: each target pixel is the mean of the
// source area it covers, partly covered source pixels weighted by the part
// covered. The result holds colour values (red + 256 green + 65536 blue).
Picture ResampleArea(const PixelBuffer& source, double x0, double y0, double w, double h, int dw, int dh);

// The longest side a master photo keeps (12 MP at 4:3).
inline constexpr int kMasterLongest = 4000;

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The size a cut of width x height pixels keeps as the master: its own, or
// scaled down to `longest` on its longer side keeping its shape (each side
// to the nearest pixel, at least 1).
PictureSize MasterSize(int width, int height, int longest = kMasterLongest);

// The master of a photo: the same cut as the work picture's (FitSource on
// the photo's full size, fullWidth x fullHeight, into 400 x 300), area
// averaged to MasterSize of that cut as `decoded` holds it. `decoded` may be
// the photo at a reduced scale; the master then keeps the pixels it has.
// `yieldAndContinue` runs between bands of rows; when it returns false the
// fit stops and gives an empty picture.
Picture FitMaster(const PixelBuffer& decoded, int fullWidth, int fullHeight, bool autoCrop,
                  const std::function<bool()>& yieldAndContinue = {});

// FitMaster of a decode that is upright once turned a quarter clockwise
// (`fullWidth` x `fullHeight` is the upright size): the cut is taken where it
// lies in the unturned pixels and the master is written turned, band by band.
Picture FitMasterTurned(const PixelBuffer& unturned, int fullWidth, int fullHeight, bool autoCrop,
                        const std::function<bool()>& yieldAndContinue = {});

// A picture scaled to width x height by area averaging (a master to the size
// a view shows it).
Picture ScalePicture(const Picture& picture, int width, int height);

} // namespace store
