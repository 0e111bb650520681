#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/ReplaceFile.h"

// The files of a work change together or not at all: ".bmp", ".bmo", ".msk",
// ".csc" and, for a work that keeps its full-size photo, ".bmf". Before the
// first rename the old files are kept under temporary names (hard links, or
// copies where the folder cannot link) and a marker ".~NAME.save-set" lists
// every file of the set. The marker goes only once all are in place and the
// folder is flushed; a marker still there later means the save was cut off,
// and the kept old files are put back: a torn set becomes the old work again.
namespace store {

// The extensions of a work's files, the full-size photo's last.
inline constexpr const char* kWorkExtensions[] = {".bmp", ".bmo", ".msk", ".csc", ".bmf"};

// Moves staged files (all in one folder) into place as one set, marked by
// `marker`. On any failure every target is as it was before and `error` says
// why; the staged files are gone either way. A file with no temporary
// (`temp` empty) is removed from its target as part of the set, and put back
// with the rest on a rollback.
bool CommitFileSet(std::vector<StagedFile>& files, const std::string& marker, std::string& error);

// The marker of the work with base path B: FolderOf(B) & ".~" & NAME, where
// NAME is FileNameOf(B) & ".save-set" as TempStem gives it (shortened when long).
std::string SaveSetMarker(const std::string& base);

// Puts back the old files of a save that was cut off, when `marker` is left
// over and no running save holds it. True when the set was (or is now) whole;
// false while a save holds it or when the old files cannot be put back. A
// marker the program did not write is left alone and counts as whole.
bool RecoverSaveSet(const std::string& marker);
// The same for every left-over marker in `folder`.
void RecoverSaveSets(const std::string& folder);

// Held while one work's files change (a save's commit, a delete): a second
// copy of the program changing the same work waits until the first is done.
// It is a lock file ".~NAME.save-lock" beside the work, there while held.
class WorkLock {
public:
    explicit WorkLock(const std::string& base);
    ~WorkLock();
    WorkLock(const WorkLock&) = delete;
    WorkLock& operator=(const WorkLock&) = delete;

private:
    std::string path_;
    int fd_ = -1;
};

// Takes one file away (unlinks it, or moves it to the desktop's trash):
// 0 when it is gone, else the errno that says why not.
using FileRemover = std::function<int(const std::string& path)>;

// Deletes the work with base path B (its ".bmp" first, then ".bmo", ".msk",
// ".csc" and ".bmf"; those missing are skipped) once no save of it runs, and the
// kept old files of a save that was cut off with them, each through `remove`
// (unlink when empty). False with `error` when its ".bmp" cannot be removed;
// the other files are then left alone.
bool DeleteWorkFiles(const std::string& base, std::string& error, const FileRemover& remove = {});

// Whether `name` (a bare file name) is a marker's name.
bool IsSaveSetMarker(const std::string& name);
// The names of the entries of a folder, in no order.
std::vector<std::string> FileNamesIn(const std::string& folder);

// Held on a folder while a save writes into it (shared: saves of several
// copies of the program may run side by side); the clean-up of stale
// temporaries takes it alone, or leaves the folder be while a save runs.
class FolderLock {
public:
    FolderLock(const std::string& folder, bool alone);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// Whether `name` (a bare file name) is one of the program's own temporary files.
bool IsOwnTemporary(const std::string& name);
// Removes the program's own temporary files from `folder` that were last
// changed before `startNs` (nanoseconds since 1970) and that no marker of a
// running save still names; nothing while a save writes there. Returns how
// many went.
int RemoveStaleTemporaries(const std::string& folder, int64_t startNs);

// For tests: asked before each rename of a set with the number already done,
// and once more (with the number of files) before the folder is flushed.
enum class CommitStep { Go, Fail, Stop };
// Fail: that step fails (the save rolls back and reports it). Stop: the save
// ends there as if the program had died, leaving the folder as it is.
void SetCommitProbe(std::function<CommitStep(int renamed)> probe);

} // namespace store
