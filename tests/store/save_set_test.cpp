#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <thread>

#include "store/MasterFile.h"
#include "store/Paths.h"
#include "store/SaveSet.h"
#include "store/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using Folder = std::map<std::string, std::string>;  // every file: name -> content

const char* const kExtensions[] = {".bmp", ".bmo", ".msk", ".csc", ".bmf"};

store::Bytes B(const std::string& text) { return store::Bytes(text.begin(), text.end()); }

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Stages and commits work `base` with each of its five files holding `tag` and its extension.
bool SaveAs(const std::string& base, const std::string& tag, std::string& error) {
    std::vector<store::StagedFile> staged(5);
    for (int i = 0; i < 5; ++i) {
        if (!store::StageFile(base + kExtensions[i], B(tag + kExtensions[i]), staged[i], error)) return false;
    }
    const bool ok = store::CommitFileSet(staged, store::SaveSetMarker(base), error);
    for (store::StagedFile& s : staged) store::DiscardStaged(s);
    return ok;
}

class SaveSet : public TempFolder {
protected:
    void TearDown() override {
        store::SetCommitProbe(nullptr);
        TempFolder::TearDown();
    }
    // An empty folder holding just `folder`.
    void reset(const Folder& folder) const {
        for (const auto& [name, content] : files()) fs::remove(path(name));
        for (const auto& [name, content] : folder) put(name, content);
    }
    // Saves work "porch" as the window does, each file holding "new" and its
    // extension, with a master (a fifth file) or without; `probe` answers
    // after each rename.
    bool save(const std::function<store::CommitStep(int)>& probe, std::string& error, bool master = true) const {
        store::SetCommitProbe(probe);
        const store::WorkFiles work{B("new.bmp"), B("new.bmo"), B("new.msk"), B("new.csc"), master ? B("new.bmf") : store::Bytes()};
        const bool ok = store::SaveWorkFiles(path("porch"), work, error);
        store::SetCommitProbe(nullptr);
        return ok;
    }
    static Folder Work(const std::string& tag, int count = 5) {
        Folder out;
        for (int i = 0; i < count; ++i) out[std::string("porch") + kExtensions[i]] = tag + kExtensions[i];
        return out;
    }
};

// Stopped by a crash, the next start puts the old work back; failed while
// running, it is back at once and the message names the file. A work with a
// master (five files) and one without (four) over each kind of old work: a
// save without one removes an old fifth file within the set.
TEST_F(SaveSet, TornOrFailedSaveAtEachRenameBecomesTheOldWork) {
    for (const int oldFiles : {5, 4, 3, 0})
        for (const int newFiles : {5, 4}) {
            // The old fifth file's removal is a step of the set like a rename.
            const int steps = newFiles == 5 || oldFiles == 5 ? 5 : 4;
            for (int at = 0; at <= steps; ++at)
                for (const store::CommitStep step : {store::CommitStep::Stop, store::CommitStep::Fail}) {
                    const bool stop = step == store::CommitStep::Stop;
                    SCOPED_TRACE(std::to_string(oldFiles) + " old files, " + std::to_string(newFiles) + " new, " +
                                 (stop ? "stopped" : "failed") + " after " + std::to_string(at) + " renames");
                    const Folder old = Work("old", oldFiles);
                    reset(old);
                    std::string error;
                    ASSERT_FALSE(save([=](int renamed) { return renamed == at ? step : store::CommitStep::Go; }, error, newFiles == 5));
                    if (stop) {
                        ASSERT_TRUE(fs::exists(store::SaveSetMarker(path("porch"))));
                        EXPECT_EQ(files()["porch.bmp"], at > 0 ? "new.bmp" : old.count("porch.bmp") ? "old.bmp" : "");  // torn indeed
                        store::RecoverSaveSets(dir.string());
                    } else {
                        const std::string named = at < steps ? path(std::string("porch") + kExtensions[at]) : dir.string();
                        EXPECT_NE(error.find(named), std::string::npos) << error;
                    }
                    EXPECT_EQ(files(), old);
                    // Nothing is left to do the second time.
                    EXPECT_TRUE(store::RecoverSaveSet(store::SaveSetMarker(path("porch"))));
                    EXPECT_EQ(files(), old);
                }
            SCOPED_TRACE(std::to_string(oldFiles) + " old files, " + std::to_string(newFiles) + " new, saved");
            reset(Work("old", oldFiles));
            std::string error;
            ASSERT_TRUE(save(nullptr, error, newFiles == 5)) << error;
            EXPECT_EQ(files(), Work("new", newFiles));
        }
}

TEST_F(SaveSet, RunningSaveIsNotRolledBackNorCleanedUp) {
    Folder old = Work("old"), saved = Work("new");
    old["other.bmp"] = saved["other.bmp"] = "other";
    reset(old);
    bool recovered = true;
    int removed = -1;
    std::string error;
    ASSERT_TRUE(save([&](int renamed) {
        if (renamed == 2) {
            recovered = store::RecoverSaveSet(store::SaveSetMarker(path("porch")));
            removed = store::RemoveStaleTemporaries(dir.string(), NowNs() + 3600'000'000'000);
        }
        return store::CommitStep::Go;
    }, error)) << error;
    EXPECT_FALSE(recovered);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(files(), saved);
}

// Own temporaries from before the start go; files changed since, folders,
// all others and the drafts of a save being written stay.
TEST_F(SaveSet, StaleTemporariesOfOwnPatternOnlyAreRemoved) {
    const std::pair<const char*, bool> rows[] = {
        {".~porch.bmp.aB3xYz", true},           {".~porch.msk.000000", true},
        {".~porch.save-set.Qw9Er1", true},      {".~photo.jpg.1234.0.0badf00d", true},
        {"~scheme-4321-deadbeef.csc", true},    {"~scheme-4321-deadbeef.csc.Zz9Zz9", true},
        {".~porch.save-lock", true},            {".~porch.bmp.~0123456789abcdef.bmp.aB3xYz", true},
        {".~porch.bmf.x1Y2z3", true},           {".~porch.bmf", false},
        {".~porch.save-set", false},            {"porch.bmp", false},
        {".~porch.bmp.aB3xY", false},           {".~porch.txt.aB3xYz", false},
        {"~porch.bmp.aB3xYz", false},           {".~photo.jpg.12.0.0BADF00D", false},
        {"~scheme-notes.csc", false},           {".hidden", false}};
    int own = 0;
    for (const auto& [name, isOwn] : rows) {
        EXPECT_EQ(store::IsOwnTemporary(name), isOwn) << name;
        put(name, "x");
        own += isOwn;
    }
    put(".~young.msk.Ab12Cd", "x");   // changed after the start
    const timespec later[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(NowNs() / 1000000000 + 7200), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path(".~young.msk.Ab12Cd").c_str(), later, 0), 0);
    fs::create_directory(dir / ".~folder.bmp.aB3xYz");   // not a file
    EXPECT_EQ(store::RemoveStaleTemporaries(dir.string(), NowNs() + 3600'000'000'000), own);
    Folder left = files();
    for (const auto& [name, isOwn] : rows) EXPECT_EQ(left.count(name), isOwn ? 0u : 1u) << name;
    EXPECT_EQ(left.count(".~young.msk.Ab12Cd"), 1u);
    EXPECT_TRUE(fs::is_directory(dir / ".~folder.bmp.aB3xYz"));
    // Made after the start: nothing goes.
    put(".~late.csc.Ab12Cd", "x");
    EXPECT_EQ(store::RemoveStaleTemporaries(dir.string(), NowNs() - 3600'000'000'000), 0);
    // Nor while another copy of the program stages a save.
    const store::FolderLock saving(dir.string(), false);
    ASSERT_TRUE(saving.held());
    EXPECT_EQ(store::RemoveStaleTemporaries(dir.string(), NowNs() + 3600'000'000'000), 0);
}

// Two copies of the program saving one name at once, on a slow disk: the
// first pauses halfway through its renames while the second saves. One
// save follows the other and the set is whole, all of the second's.
TEST_F(SaveSet, TwoSavesOfOneNameLeaveAWholeSet) {
    static thread_local bool first = false;
    std::atomic<bool> halfway{false};
    store::SetCommitProbe([&](int renamed) {
        if (first && renamed == 2) {
            halfway = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        return store::CommitStep::Go;
    });
    bool okA = false, okB = false;
    std::string errorA, errorB;
    std::thread a([&] { first = true, okA = SaveAs(path("porch"), "A", errorA); });
    while (!halfway) std::this_thread::yield();
    std::thread b([&] { okB = SaveAs(path("porch"), "B", errorB); });
    a.join();
    b.join();
    ASSERT_TRUE(okA && okB) << errorA << errorB;
    EXPECT_EQ(files(), Work("B"));
}

// A delete while another copy saves the work waits for the save, then takes all five.
TEST_F(SaveSet, DeleteDuringASaveWaitsAndTakesTheWholeSet) {
    reset(Work("old"));
    std::atomic<bool> committing{false};
    store::SetCommitProbe([&](int renamed) {
        if (renamed == 1) {
            committing = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return store::CommitStep::Go;
    });
    bool saved = false;
    std::string error;
    std::thread saving([&] { saved = SaveAs(path("porch"), "new", error); });
    while (!committing) std::this_thread::yield();
    std::string deleteError;
    const bool deleted = store::DeleteWorkFiles(path("porch"), deleteError);
    saving.join();
    EXPECT_TRUE(saved) << error;
    EXPECT_TRUE(deleted) << deleteError;
    EXPECT_EQ(files(), Folder{});
    std::string again;
    EXPECT_FALSE(store::DeleteWorkFiles(path("porch"), again));
    EXPECT_NE(again.find("porch.bmp"), std::string::npos) << again;
}

// The remover the window hands over (the desktop's trash) takes every file
// of the work, after a torn save is put back; a ".bmp" it cannot take stops
// the delete with its reason and leaves the rest.
TEST_F(SaveSet, DeleteHandsEachFileToTheRemover) {
    const struct { const char* name; int oldFiles; bool stopped; int refuse; Folder left; std::vector<std::string> taken; } rows[] = {
        {"whole work of five", 5, false, 0, {}, {"porch.bmp", "porch.bmo", "porch.msk", "porch.csc", "porch.bmf"}},
        {"work of four skips the fifth", 4, false, 0, {}, {"porch.bmp", "porch.bmo", "porch.msk", "porch.csc"}},
        {"torn save is put back first", 5, true, 0, {}, {"porch.bmp", "porch.bmo", "porch.msk", "porch.csc", "porch.bmf"}},
        {"refused picture keeps all", 5, false, EACCES, Work("old"), {"porch.bmp"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        reset(Work("old", row.oldFiles));
        if (row.stopped) {
            std::string error;
            ASSERT_FALSE(save([](int renamed) { return renamed == 2 ? store::CommitStep::Stop : store::CommitStep::Go; }, error));
        }
        std::vector<std::string> taken;
        std::map<std::string, std::string> binned;
        const auto remover = [&](const std::string& file) {
            taken.push_back(fs::path(file).filename().string());
            if (row.refuse) return row.refuse;
            binned[taken.back()] = Read(file);
            return ::unlink(file.c_str()) == 0 ? 0 : errno;
        };
        std::string error;
        EXPECT_EQ(store::DeleteWorkFiles(path("porch"), error, remover), row.refuse == 0);
        EXPECT_EQ(taken, row.taken);
        EXPECT_EQ(files(), row.left);
        if (row.refuse) {
            EXPECT_NE(error.find("porch.bmp"), std::string::npos) << error;
        } else {
            // What went to the remover is the old work, whole.
            EXPECT_EQ(binned, Work("old", row.oldFiles));
        }
    }
}

// Names that fit the file system (a 251-byte name makes a 255-byte ".bmp")
// are saved: the temporaries, kept old files and the marker shorten their
// decoration, and the start-up sweep still knows them as its own.
TEST_F(SaveSet, LongestNamesAreSavedAndTheirTemporariesKnown) {
    for (const size_t length : {237u, 238u, 251u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        std::string error;
        ASSERT_TRUE(SaveAs(path(name), "old", error)) << error;
        ASSERT_TRUE(SaveAs(path(name), "new", error)) << error;   // keeps the old files on the way
        EXPECT_EQ(Read(path(name + ".msk")), "new.msk");
        EXPECT_EQ(files().size(), 5u);
        EXPECT_TRUE(store::IsSaveSetMarker(store::FileNameOf(store::SaveSetMarker(path(name)))));
        for (const char* ext : kExtensions)
            EXPECT_TRUE(store::IsOwnTemporary(store::FileNameOf(store::TempNameBeside(path(name + ext))))) << ext;
        // A torn save of such a name is put back as well.
        store::SetCommitProbe([](int renamed) { return renamed == 2 ? store::CommitStep::Stop : store::CommitStep::Go; });
        ASSERT_FALSE(SaveAs(path(name), "cut", error));
        store::SetCommitProbe(nullptr);
        store::RecoverSaveSets(dir.string());
        EXPECT_EQ(Read(path(name + ".bmp")), "new.bmp");
        EXPECT_EQ(Read(path(name + ".csc")), "new.csc");
        EXPECT_EQ(store::RemoveStaleTemporaries(dir.string(), NowNs() + 3600'000'000'000), 0);
        for (const auto& [file, content] : files()) fs::remove(path(file));
    }
}

TEST_F(SaveSet, StrayMarkerRemovesNothing) {
    put("garden.bmp", "keep");
    put(".~porch.save-set", "Tint-Rolla save set 1\ngarden.bmp\t.~porch.bmp.aB3xYz\t-\n");
    EXPECT_TRUE(store::RecoverSaveSet(path(".~porch.save-set")));
    EXPECT_EQ(files().count("garden.bmp"), 1u);
}

} // namespace
