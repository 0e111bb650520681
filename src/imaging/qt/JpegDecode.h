#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// JPEG decoding through TurboJPEG at M/8 scale (M = 1..8): the codec does
// the reduction inside its inverse transform, so a camera photo costs little
// more than reading its coded data.
namespace imaging {

// The smallest scale, in eighths, at which the part of an upright W x H photo
// that the fit shows (all of it, or its auto crop to the shape of
// `reduceFor`) still has at least `reduceFor` pixels. 8 (full size) when even
// that is smaller, or when `reduceFor` is not valid.
int JpegEighthsFor(QSize upright, QSize reduceFor, bool autoCrop);

// The smallest scale, in eighths, at which the work picture's cut of an
// upright W x H photo (FitSource into 400 x 300) still has the size the master
// keeps of it (MasterSize: its own, capped at 4000 pixels a side).
int JpegEighthsForMaster(QSize upright, bool autoCrop);

// The size a picture of `stored` size has decoded at `eighths` / 8 scale.
QSize JpegScaledSize(QSize stored, int eighths);

// Decodes JPEG bytes at `eighths` / 8 scale into an RGB32 image in the
// stored orientation. A null image with `error` set when the data cannot be
// decoded; a null image with `error` empty for colour spaces left to Qt
// (CMYK and YCCK). Warnings of the codec (stray bytes) do not fail it.
QImage DecodeJpegScaled(const QByteArray& data, int eighths, QString& error);

} // namespace imaging
