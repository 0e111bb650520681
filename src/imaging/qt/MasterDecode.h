#pragma once
#include <QString>
#include <functional>

#include "imaging/qt/PictureDecoder.h"
#include "model/Picture.h"

// The master of a photo: the same cut as the work picture (auto crop or the
// whole photo) at the photo's own resolution, capped at 4000 pixels on the
// long side, turned as its orientation tag says. Decoded after the work
// picture, in steps that yield and can be abandoned.
namespace imaging {

struct DecodedMaster {
    Picture picture;         // colour values; empty unless decoded
    QString error;           // why there is none (empty when abandoned)
    bool abandoned = false;  // stopped by the yield
    bool ok() const { return picture.width() > 0; }
};

// Decodes the master of the photo file `path` under the limits of
// DecodePictureFile (regular files, file size, scans, a progressive JPEG's
// memory, pixels): a JPEG through TurboJPEG at the smallest scale that keeps
// the cut's capped size, a GIF or BMP at full size. `yieldAndContinue` runs
// before the decode, while a GIF or BMP is read, and between bands of the
// fit; when it returns false the decode stops and ends abandoned.
DecodedMaster DecodeMasterFile(const QString& path, bool autoCrop, const std::function<bool()>& yieldAndContinue);

// The master of a picture already decoded at any scale (`photo.fullSize` is
// its real size): a clipboard picture, whose master is itself, capped.
// `photo` is emptied as soon as the master is made, to spare the memory.
DecodedMaster MasterOfDecoded(DecodedPicture&& photo, bool autoCrop, const std::function<bool()>& yieldAndContinue);

} // namespace imaging
