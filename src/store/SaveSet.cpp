#include "store/SaveSet.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/Paths.h"

namespace store {

namespace {
const char kMarkerHeading[] = "Tint-Rolla save set 1";
const char kMarkerEnd[] = ".save-set";

std::function<CommitStep(int)>& Probe() {
    static std::function<CommitStep(int)> probe;
    return probe;
}

std::string FolderFor(const std::string& path) {
    const std::string folder = FolderOf(path);
    return folder.empty() ? "./" : folder;
}

// Makes the renames and removals in a folder survive a power loss.
bool SyncFolder(const std::string& folder, int& err) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    err = ok ? 0 : errno;
    ::close(fd);
    return ok;
}

// One file of a set: bare names are what the marker holds.
struct Entry {
    // Full paths; backup empty when there was no old file, temp empty when
    // the set removes the target.
    std::string target, temp, backup;
};

// Keeps the old target under a temporary name: a second link to the same
// file where the folder allows it, a copy otherwise.
bool KeepOldFile(const std::string& target, std::string& backup, std::string& error) {
    for (int tries = 0; tries < 100; ++tries) {
        backup = TempNameBeside(target);
        if (::link(target.c_str(), backup.c_str()) == 0) return true;
        if (errno != EEXIST) break;
    }
    const int linkErr = errno;
    if (linkErr != EPERM && linkErr != ENOTSUP && linkErr != EOPNOTSUPP && linkErr != EMLINK && linkErr != ENOSYS) {
        error = DescribeError("Unable to keep", target, linkErr);
        return false;
    }
    struct stat st {};
    Bytes bytes;
    if (::stat(target.c_str(), &st) != 0 || !ReadFileHead(target, static_cast<size_t>(st.st_size), bytes)) {
        error = DescribeError("Unable to keep", target, errno ? errno : EIO);
        return false;
    }
    StagedFile copy;
    if (!StageFile(target, bytes, copy, error)) return false;
    (void)::chmod(copy.temp.c_str(), st.st_mode & 07777);
    backup = copy.temp;
    return true;
}

// Undoes a set whatever part of it was done: old files back, new ones gone.
bool RollBack(const std::vector<Entry>& entries) {
    bool ok = true;
    for (const Entry& e : entries) {
        if (!e.backup.empty()) {
            // Renaming a link over its twin does nothing; the twin is removed below.
            if (::rename(e.backup.c_str(), e.target.c_str()) != 0 && errno != ENOENT) ok = false;
            if (::unlink(e.backup.c_str()) != 0 && errno != ENOENT) ok = false;
        } else if (::unlink(e.target.c_str()) != 0 && errno != ENOENT) {
            ok = false;
        }
        if (!e.temp.empty() && ::unlink(e.temp.c_str()) != 0 && errno != ENOENT) ok = false;
    }
    return ok;
}

std::string EncodeMarker(const std::vector<Entry>& entries) {
    std::string text = std::string(kMarkerHeading) + "\n";
    for (const Entry& e : entries)
        text += FileNameOf(e.target) + "\t" + (e.temp.empty() ? "-" : FileNameOf(e.temp)) + "\t" +
                (e.backup.empty() ? "-" : FileNameOf(e.backup)) + "\n";
    return text;
}

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Reads a marker back. Only the work's own files and the program's own
// temporaries are accepted, so a stray marker can remove nothing else.
bool DecodeMarker(const std::string& marker, const std::string& text, std::vector<Entry>& entries) {
    const std::string folder = FolderFor(marker);
    std::string work;  // the work's name, from its first line; the marker must be its own
    size_t pos = text.find('\n');
    if (pos == std::string::npos || text.substr(0, pos) != kMarkerHeading) return false;
    entries.clear();
    while (++pos < text.size()) {
        const size_t end = text.find('\n', pos);
        if (end == std::string::npos) return false;
        const std::string line = text.substr(pos, end - pos);
        const size_t t1 = line.find('\t');
        const size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string::npos) return false;
        const std::string target = line.substr(0, t1), temp = line.substr(t1 + 1, t2 - t1 - 1), backup = line.substr(t2 + 1);
        if (work.empty()) {
            work = StripExtension(target);
            if (work.empty() || !PlainName(target) || FileNameOf(SaveSetMarker(folder + work)) != FileNameOf(marker)) return false;
        }
        const bool targetOk = std::any_of(std::begin(kWorkExtensions), std::end(kWorkExtensions),
                                          [&](const char* ext) { return target == work + ext; });
        // A temporary of "-" removes the target; that is only undone from a kept old file.
        const bool removal = temp == "-";
        if (!targetOk || (removal && backup == "-") || (!removal && (!PlainName(temp) || !IsOwnTemporary(temp))) ||
            (backup != "-" && (!PlainName(backup) || !IsOwnTemporary(backup))))
            return false;
        entries.push_back({folder + target, removal ? std::string() : folder + temp, backup == "-" ? std::string() : folder + backup});
        pos = end;
    }
    return !entries.empty();
}

// Writes the marker complete under a temporary name, locked for as long as
// the save runs, and renames it into place. Returns the locked descriptor.
int WriteMarker(const std::string& marker, const std::string& text, std::string& error) {
    std::string temp = marker + "." + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = DescribeError("Unable to write", marker, errno);
        return -1;
    }
    int err = 0;
    const bool ok = ::flock(fd, LOCK_EX) == 0 && (err = WriteAllAndSync(fd, text.data(), text.size())) == 0 &&
                    ::rename(temp.c_str(), marker.c_str()) == 0 && SyncFolder(FolderFor(marker), err);
    if (!ok) {
        error = DescribeError("Unable to write", marker, err ? err : (errno ? errno : EIO));
        ::unlink(temp.c_str());
        ::unlink(marker.c_str());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Takes a left-over marker's lock. -1 when it is gone or a running save holds it.
int LockLeftOver(const std::string& marker) {
    const int fd = ::open(marker.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat held {}, now {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 || ::stat(marker.c_str(), &now) != 0 ||
        held.st_ino != now.st_ino || held.st_dev != now.st_dev) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || text.size() > 65536) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}
} // namespace

bool IsSaveSetMarker(const std::string& name) {
    return name.size() > 2 + sizeof kMarkerEnd - 1 && name.compare(0, 2, ".~") == 0 &&
           name.compare(name.size() - (sizeof kMarkerEnd - 1), std::string::npos, kMarkerEnd) == 0;
}

std::string SaveSetMarker(const std::string& base) {
    const std::string name = FolderOf(base).empty() ? base : FileNameOf(base);
    return FolderFor(base) + ".~" + TempStem(name + kMarkerEnd);
}

bool CommitFileSet(std::vector<StagedFile>& files, const std::string& marker, std::string& error) {
    const std::string folder = FolderFor(marker);
    // Another save of this work (or a delete) finishes first: two sets
    // committed at once would end as a mix of both.
    const WorkLock work(files.empty() ? marker : StripExtension(files.front().target));
    std::vector<Entry> entries;
    auto giveUp = [&] {
        for (const Entry& e : entries)
            if (!e.backup.empty()) ::unlink(e.backup.c_str());
        for (StagedFile& f : files) DiscardStaged(f);
        return false;
    };
    for (const StagedFile& f : files) {
        Entry e{f.target, f.temp, {}};
        struct stat st {};
        if (::lstat(f.target.c_str(), &st) == 0) {
            if (!KeepOldFile(f.target, e.backup, error)) return giveUp();
        } else if (errno != ENOENT) {
            error = DescribeError("Unable to replace", f.target, errno);
            return giveUp();
        } else if (f.temp.empty()) {
            continue;  // nothing there to remove
        }
        entries.push_back(e);
    }
    int err = 0;
    if (!SyncFolder(folder, err)) {
        error = DescribeError("Unable to write", folder, err);
        return giveUp();
    }
    const int lock = WriteMarker(marker, EncodeMarker(entries), error);
    if (lock < 0) return giveUp();
    for (StagedFile& f : files) f.temp.clear();  // from here the marker answers for them

    int syncErr = 0;
    for (size_t i = 0; i <= entries.size() && err == 0; ++i) {
        const CommitStep step = Probe() ? Probe()(static_cast<int>(i)) : CommitStep::Go;
        if (step == CommitStep::Stop) {
            ::close(lock);
            error = "The save was stopped.";
            return false;
        }
        const bool renaming = i < entries.size();
        if (step == CommitStep::Fail)
            err = EIO;
        else if (renaming && !entries[i].temp.empty() && ::rename(entries[i].temp.c_str(), entries[i].target.c_str()) != 0)
            err = errno;
        else if (renaming && entries[i].temp.empty() && ::unlink(entries[i].target.c_str()) != 0 && errno != ENOENT)
            err = errno;
        else if (!renaming && !SyncFolder(folder, syncErr))
            err = syncErr;
        if (err != 0)
            error = renaming ? DescribeError("Unable to replace", entries[i].target, err) : DescribeError("Unable to write", folder, err);
    }
    if (err != 0) {
        // The marker stays until the old files are back, so even a crash now rolls back.
        if (RollBack(entries) && SyncFolder(folder, syncErr)) {
            ::unlink(marker.c_str());
            SyncFolder(folder, syncErr);
        }
        ::close(lock);
        return false;
    }
    // Removing the marker is the moment the new work counts as saved. The
    // new files are flushed in place already, so a flush failing now
    // does not make the save a failure: the set is whole either way.
    ::unlink(marker.c_str());
    (void)SyncFolder(folder, syncErr);
    ::close(lock);
    for (const Entry& e : entries)
        if (!e.backup.empty()) ::unlink(e.backup.c_str());
    return true;
}

bool RecoverSaveSet(const std::string& marker) {
    const int lock = LockLeftOver(marker);
    if (lock < 0) return ::access(marker.c_str(), F_OK) != 0;
    std::vector<Entry> entries;
    if (!DecodeMarker(marker, ReadAll(lock), entries)) {
        ::close(lock);
        return true;  // not one of ours: it says nothing about the work's files
    }
    int err = 0;
    const bool whole = RollBack(entries) && SyncFolder(FolderFor(marker), err) && ::unlink(marker.c_str()) == 0;
    if (whole) SyncFolder(FolderFor(marker), err);
    ::close(lock);
    return whole;
}

void RecoverSaveSets(const std::string& folder) {
    for (const std::string& name : FileNamesIn(folder))
        if (IsSaveSetMarker(name)) RecoverSaveSet(InFolder(folder, name));
}

void SetCommitProbe(std::function<CommitStep(int renamed)> probe) { Probe() = std::move(probe); }

} // namespace store
