#pragma once
#include <string>

#include "model/Picture.h"
#include "store/SafeFile.h"

// The fifth file of a saved work: the photo at its own resolution (the
// master, at most 4000 pixels a side) as a JPEG. Works saved without it, or
// whose fifth file is lost or damaged, open from their 400 x 300 photo.
namespace store {

// Not a picture extension the file list shows (*.bmp, *.jpg, *.gif).
inline constexpr char kMasterExtension[] = ".bmf";
// A kept photo of 4000 x 4000 pixels at quality 92 is a fraction of this.
inline constexpr size_t kMaxMasterFileBytes = size_t(64) << 20;
// How far a kept photo, reduced to the work's size, may stray from the
// work's own photo (mean levels per channel) and still be taken as its master.
inline constexpr double kMaxMasterDifference = 8.0;

// The content of a work's files as a save writes them.
struct WorkFiles {
    Bytes view, photo, mask, scheme;  // .bmp, .bmo, .msk, .csc
    Bytes master;                     // .bmf; empty for a work without a master
};

// The fifth file's content: `kept` as it is when not empty (the bytes a load
// read, for a master unchanged since, so that saving again loses nothing),
// else `master` encoded at quality 92; empty when there is neither.
Bytes MasterFileContent(const Bytes& kept, const Picture& master);

// Writes the files of work `base` (the path without extension) as one set
// under the crash-safe rules of CommitFileSet. Without a master, a fifth file
// an earlier save left is removed in the same set: it shows another photo.
// False with `error` when the work could not be saved; the old work is then
// whole.
bool SaveWorkFiles(const std::string& base, const WorkFiles& files, std::string& error);

// A work's master as a load finds it.
struct KeptMaster {
    Picture picture;  // empty when there is none
    Bytes jpeg;       // the file's bytes, for MasterFileContent on the next save
    bool present() const { return picture.width() > 0; }
};

// Reads base + ".bmf" through the regular-file reader. Nothing (never a
// message) when it is missing, too large, not a single-scan JPEG of at most
// 4000 pixels a side, damaged, or not a picture of `photo` (the work's
// 400 x 300 photo) by MasterMatchesPhoto.
KeptMaster ReadMasterFile(const std::string& base, const Picture& photo);

// Whether `master` area-averaged to the size of `photo` is within
// kMaxMasterDifference of it.
bool MasterMatchesPhoto(const Picture& master, const Picture& photo);

} // namespace store
