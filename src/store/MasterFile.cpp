#include "store/MasterFile.h"

#include <cstdlib>

#include "imaging/MasterJpeg.h"
#include "store/Fit.h"
#include "store/Paths.h"
#include "store/PictureCheck.h"
#include "store/RegularFile.h"
#include "store/SaveSet.h"

namespace store {

Bytes MasterFileContent(const Bytes& kept, const Picture& master) {
    if (!kept.empty()) return kept;
    if (master.width() <= 0 || master.height() <= 0) return {};
    return imaging::EncodeJpeg(master, imaging::kMasterQuality);
}

bool SaveWorkFiles(const std::string& base, const WorkFiles& files, std::string& error) {
    const Bytes* contents[] = {&files.view, &files.photo, &files.mask, &files.scheme, &files.master};
    std::vector<StagedFile> staged;
    // Another copy of the program starting meanwhile leaves these drafts be.
    const FolderLock saving(FolderOf(base), false);
    for (size_t i = 0; i < std::size(contents); ++i) {
        const std::string target = base + kWorkExtensions[i];
        staged.push_back({{}, target});
        // No master: the set removes a fifth file of an earlier save.
        if (i == 4 && files.master.empty()) continue;
        if (!StageFile(target, *contents[i], staged.back(), error)) {
            for (StagedFile& s : staged) DiscardStaged(s);
            return false;
        }
    }
    return CommitFileSet(staged, SaveSetMarker(base), error);
}

bool MasterMatchesPhoto(const Picture& master, const Picture& photo) {
    if (master.width() <= 0 || photo.width() <= 0) return false;
    const Picture reduced = ScalePicture(master, photo.width(), photo.height());
    double total = 0;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const int32_t a = reduced.pixel(x, y), b = photo.pixel(x, y);
            for (int shift = 0; shift < 24; shift += 8) total += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
        }
    return total / (3.0 * photo.width() * photo.height()) <= kMaxMasterDifference;
}

KeptMaster ReadMasterFile(const std::string& base, const Picture& photo) {
    KeptMaster kept;
    std::string ignored;
    if (!ReadRegularFile(base + kMasterExtension, kMaxMasterFileBytes + 1, kept.jpeg, ignored) ||
        kept.jpeg.size() > kMaxMasterFileBytes)
        return {};
    // Saves write one sequential scan, decoded row by row: a file held whole
    // while it decodes (progressive) or of many scans is none of ours.
    uint64_t whole = 0;
    if (!CheckJpeg(kept.jpeg, whole).empty() || whole != 0) return {};
    if (!imaging::DecodeJpeg(kept.jpeg.data(), kept.jpeg.size(), kept.picture, ignored, imaging::kMasterLongestSide) ||
        !MasterMatchesPhoto(kept.picture, photo))
        return {};
    return kept;
}

} // namespace store
