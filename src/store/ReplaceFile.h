#pragma once
#include <ctime>
#include <string>
#include <sys/types.h>

#include "store/SafeFile.h"

// The one way the program replaces a file: the new content is written
// complete to a new file beside the target, flushed, and only then renamed
// over it, so a failure or a crash leaves the old file whole. Work saves
// stage their four files here and commit them as a set (SaveSet.h); exports
// and colour schemes replace one file at once. A replaced file keeps its
// permission bits; a read-only one is refused.
namespace store {

// A temporary file holding the complete new content of `target`.
struct StagedFile {
    std::string temp;
    std::string target;
};

// The name a temporary beside `target` is made under: ".~NAME.XXXXXX" in its
// folder, six random letters or digits at the end. A NAME too long for that
// to fit the file system's 255 bytes is shortened to its start, a hash of the
// whole and its extension (TempStem).
std::string TempNameBeside(const std::string& target);
// NAME as it stands in such names: itself, or shortened to 246 bytes.
std::string TempStem(const std::string& name);

// Writes `bytes` to a new temporary beside `target` with permissions `mode`,
// flushed to the disk. On failure nothing is left behind and `error` says why.
bool StageFile(const std::string& target, const Bytes& bytes, StagedFile& staged, std::string& error,
               mode_t mode = 0644);
// Removes a staged file that will not be committed.
void DiscardStaged(StagedFile& staged);

// The file a write is about to replace.
struct ReplacedFile {
    std::string path;       // the target; a symbolic link is followed to its file
    bool existed = false;
    mode_t mode = 0;        // permission bits (07777)
    timespec times[2]{};    // access, modification
};

// Looks at the target. False (with `error`) when it exists but must not be
// replaced: read-only (no write bit, or not writable by us), or not a plain file.
bool InspectTarget(const std::string& target, ReplacedFile& old, std::string& error);

// Creates `path` (it must not exist yet) with the system's usual permissions,
// writes every byte, flushes it to disk and closes it. On failure the file is
// removed and `error` says why.
bool WriteNewFile(const std::string& path, const Bytes& bytes, std::string& error);

// Gives `temp` the old file's permission bits and, with keepTimes, its times,
// then renames it over the target. On failure `temp` is removed.
bool MoveIntoPlace(const std::string& temp, const ReplacedFile& old, bool keepTimes, std::string& error);

// All of the above for bytes already in memory.
bool ReplaceFileWith(const std::string& target, const Bytes& bytes, bool keepTimes, std::string& error);

} // namespace store
