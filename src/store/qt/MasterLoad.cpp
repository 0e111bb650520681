// The photo at its own resolution, made after the work picture is shown:
// decoded from the photo file, read from a saved work's fifth file, or taken
// from the clipboard's picture.
#include "imaging/qt/MasterDecode.h"
#include "model/Workspace.h"
#include "store/MasterFile.h"
#include "store/qt/PictureLoader.h"
#include "store/qt/QtPaths.h"

void PictureLoader::LoadMaster() {
    if (!masterPending_ || masterDecoding_) return;
    masterPending_ = false;
    const MasterSource source = masterSource_;
    masterSource_ = MasterSource::None;
    imaging::DecodedPicture clipboard = std::move(clipboardPhoto_);
    clipboardPhoto_ = imaging::DecodedPicture();
    if (!ws_.PictureLoaded || ws_.LoadingPicture || loadPending() || closing_) return;

    masterDecoding_ = true;
    const int serial = loadSerial_;
    // Brightness and contrast applied while the master decodes change the
    // work's photo; a master decoded from the file would not match it then.
    const Picture photo = ws_.Picture2;
    const auto keepGoing = [this, serial] {
        if (loadAbandoned()) return false;
        return serial == loadSerial_;
    };
    Picture master;
    std::vector<uint8_t> jpeg;
    if (source == MasterSource::SavedWork) {
        if (keepGoing()) {
            store::KeptMaster kept = store::ReadMasterFile(store::LocalPath(store::StripExtension(current_)), photo);
            master = std::move(kept.picture);
            jpeg = std::move(kept.jpeg);
        }
    } else {
        imaging::DecodedMaster decoded = source == MasterSource::Clipboard
            ? imaging::MasterOfDecoded(std::move(clipboard), masterAutoCrop_, keepGoing)
            : imaging::DecodeMasterFile(current_, masterAutoCrop_, keepGoing);
        master = std::move(decoded.picture);
    }
    masterDecoding_ = false;
    // A master that cannot be made is no error: the work renders from its
    // 400 x 300 photo, as a work saved without one does.
    if (master.width() <= 0 || serial != loadSerial_ || loadPending() || closing_ || !ws_.PictureLoaded ||
        !(ws_.Picture2 == photo))
        return;
    ws_.Master = std::move(master);
    ws_.MasterJpeg = std::move(jpeg);
    host_.masterChanged();
}
