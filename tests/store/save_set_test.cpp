#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>

#include "store/SaveSet.h"
#include "store/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using Folder = std::map<std::string, std::string>;  // every file: name -> content

const char* const kExtensions[] = {".bmp", ".bmo", ".msk", ".csc"};

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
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
    // Saves work "porch" with each file holding "new" and its extension;
    // `probe` answers after each rename.
    bool save(const std::function<store::CommitStep(int)>& probe, std::string& error) const {
        store::SetCommitProbe(probe);
        std::vector<store::StagedFile> staged(4);
        for (int i = 0; i < 4; ++i) {
            const std::string content = std::string("new") + kExtensions[i];
            EXPECT_TRUE(store::StageFile(path(std::string("porch") + kExtensions[i]), store::Bytes(content.begin(), content.end()), staged[i], error)) << error;
        }
        const bool ok = store::CommitFileSet(staged, store::SaveSetMarker(path("porch")), error);
        for (store::StagedFile& s : staged) store::DiscardStaged(s);  // what the caller does; the set owns them
        store::SetCommitProbe(nullptr);
        return ok;
    }
    static Folder Work(const std::string& tag, int count = 4) {
        Folder out;
        for (int i = 0; i < count; ++i) out[std::string("porch") + kExtensions[i]] = tag + kExtensions[i];
        return out;
    }
};

// Stopped by a crash, the next start puts the old work back; failed while
// running, it is back at once and the message names the file.
TEST_F(SaveSet, TornOrFailedSaveAtEachRenameBecomesTheOldWork) {
    for (const int oldFiles : {4, 3, 0})
        for (int at = 0; at <= 4; ++at)
            for (const store::CommitStep step : {store::CommitStep::Stop, store::CommitStep::Fail}) {
                const bool stop = step == store::CommitStep::Stop;
                SCOPED_TRACE(std::to_string(oldFiles) + " old files, " + (stop ? "stopped" : "failed") + " after " + std::to_string(at) + " renames");
                const Folder old = Work("old", oldFiles);
                reset(old);
                std::string error;
                ASSERT_FALSE(save([=](int renamed) { return renamed == at ? step : store::CommitStep::Go; }, error));
                if (stop) {
                    ASSERT_TRUE(fs::exists(store::SaveSetMarker(path("porch"))));
                    EXPECT_EQ(files()["porch.bmp"], at > 0 ? "new.bmp" : old.count("porch.bmp") ? "old.bmp" : "");  // torn indeed
                    store::RecoverSaveSets(dir.string());
                } else {
                    const std::string named = at < 4 ? path(std::string("porch") + kExtensions[at]) : dir.string();
                    EXPECT_NE(error.find(named), std::string::npos) << error;
                }
                EXPECT_EQ(files(), old);
                // Nothing is left to do the second time.
                EXPECT_TRUE(store::RecoverSaveSet(store::SaveSetMarker(path("porch"))));
                EXPECT_EQ(files(), old);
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

// Own temporaries from before the start go; files changed since, folders and all others stay.
TEST_F(SaveSet, StaleTemporariesOfOwnPatternOnlyAreRemoved) {
    const std::pair<const char*, bool> rows[] = {
        {".~porch.bmp.aB3xYz", true},           {".~porch.msk.000000", true},
        {".~porch.save-set.Qw9Er1", true},      {".~photo.jpg.1234.0.0badf00d", true},
        {"~scheme-4321-deadbeef.csc", true},    {"~scheme-4321-deadbeef.csc.Zz9Zz9", true},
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
}

// Another copy of the program staging a save.
TEST_F(SaveSet, DraftsOfASaveBeingWrittenStay) {
    put(".~porch.bmp.aB3xYz", "x");
    {
        const store::FolderLock saving(dir.string(), false);
        ASSERT_TRUE(saving.held());
        EXPECT_EQ(store::RemoveStaleTemporaries(dir.string(), NowNs() + 3600'000'000'000), 0);
    }
    EXPECT_EQ(store::RemoveStaleTemporaries(dir.string(), NowNs() + 3600'000'000'000), 1);
}

TEST_F(SaveSet, StrayMarkerRemovesNothing) {
    put("garden.bmp", "keep");
    put(".~porch.save-set", "Tint-Rolla save set 1\ngarden.bmp\t.~porch.bmp.aB3xYz\t-\n");
    EXPECT_TRUE(store::RecoverSaveSet(path(".~porch.save-set")));
    EXPECT_EQ(files().count("garden.bmp"), 1u);
}

} // namespace
