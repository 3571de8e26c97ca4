#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TempDir.h"
#include "support/FaultyDisk.h"
#include "support/LogLines.h"

using namespace engine;

namespace {

// A second program's connection to the store file.
class OtherProgram {
  public:
    explicit OtherProgram(const std::string& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    void Run(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }

  private:
    sqlite3* db_ = nullptr;
};

AppOptions InDir(const TempDir& dir) {
    AppOptions o;
    o.dataDir = dir.Path();
    return o;
}

// A store with one saved entry, "kept" = 1, in rollback-journal mode or WAL.
void SavedStore(const TempDir& dir, bool wal) {
    {
        App app(InDir(dir));
        Prefs::SetInt("kept", 1);
    }
    if (!wal) {
        OtherProgram other(dir.File("settings.db"));
        other.Run("PRAGMA journal_mode=DELETE");
    }
}

}  // namespace

// Trouble that is not damage keeps the file, says so once, keeps the changes and saves them
// when it is over.
TEST(PrefsTrouble, AStoreThatCannotBeWrittenNowKeepsItsFileAndSavesLater) {
    struct Case {
        const char* name;
        bool wal;
        FaultyDisk::Fault atStart;  // in force while the store opens
        // Starts and ends trouble after the store is open; either may be empty.
        std::function<void(const std::string& file)> begin;
        std::function<void()> end;
        const char* problem;
    };
    std::unique_ptr<OtherProgram> holder;
    FaultyDisk disk;
    const Case cases[] = {
        {"disk full", true, FaultyDisk::Fault::None,
         [&](const std::string&) { disk.Set(FaultyDisk::Fault::Full); },
         [&] { disk.Set(FaultyDisk::Fault::None); },
         "cannot write settings: disk full (the changes are kept and saved again later)"},
        {"disk full at the start", true, FaultyDisk::Fault::Full, nullptr,
         [&] { disk.Set(FaultyDisk::Fault::None); }, "cannot write settings: disk full"},
        // Where WAL's shared-memory file cannot be made the store is read read-only: the
        // progress is there, the cause is named, and the saves resume afterwards.
        {"disk too full for the shared memory at the start", true,
         FaultyDisk::Fault::FullNoSharedMemory, nullptr, [&] { disk.Set(FaultyDisk::Fault::None); },
         "cannot write settings: disk full (the changes are kept and saved again later)"},
        {"read-only folder at the start", true, FaultyDisk::Fault::ReadOnlyNoSharedMemory, nullptr,
         [&] { disk.Set(FaultyDisk::Fault::None); },
         "cannot write settings: the settings folder is read-only (the changes are kept and saved "
         "again later)"},
        {"read-only file in rollback mode", false, FaultyDisk::Fault::ReadOnly, nullptr,
         [&] { disk.Set(FaultyDisk::Fault::None); },
         "cannot write settings: the settings file is read-only"},
        {"in use by another program", true, FaultyDisk::Fault::None,
         [&](const std::string& file) {
             holder = std::make_unique<OtherProgram>(file);
             holder->Run("BEGIN IMMEDIATE");
         },
         [&] { holder.reset(); },
         "cannot write settings: the settings file is in use by another program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SavedStore(dir, c.wal);
        LogLines log;
        {
            disk.Set(c.atStart);
            App app(InDir(dir));
            EXPECT_TRUE(Prefs::MovedAsideFile().empty());
            EXPECT_EQ(Prefs::GetInt("kept"), 1) << "what the file holds is read";
            if (c.begin)
                c.begin(dir.File("settings.db"));
            Prefs::SetInt("new", 2);
            for (int frame = 0; frame < 3 * Prefs::kSavesBetweenRetries; ++frame)
                app.Step();
            EXPECT_EQ(log.Count(c.problem), 1u) << "said once, not every frame";
            EXPECT_NE(Prefs::SaveProblem().find(c.problem), std::string::npos);
            EXPECT_EQ(Prefs::GetInt("new"), 2) << "the change is kept in memory";
            EXPECT_FALSE(Prefs::SaveNow());
            c.end();
            for (int frame = 0; frame <= Prefs::kSavesBetweenRetries; ++frame)
                app.Step();
            EXPECT_TRUE(Prefs::SaveProblem().empty());
            EXPECT_EQ(log.Count("settings saved again"), 1u);
        }
        App again(InDir(dir));
        EXPECT_TRUE(Prefs::MovedAsideFile().empty());
        EXPECT_EQ(Prefs::GetInt("kept"), 1);
        EXPECT_EQ(Prefs::GetInt("new"), 2);
    }
}

TEST(PrefsTrouble, AFullDiskIsNotRetriedEveryFrame) {
    TempDir dir;
    SavedStore(dir, true);
    FaultyDisk disk;
    App app(InDir(dir));
    disk.Set(FaultyDisk::Fault::Full);
    Prefs::SetInt("new", 2);
    app.Step();
    const int afterFirst = disk.RefusedWrites();
    ASSERT_GT(afterFirst, 0);
    for (int frame = 1; frame < Prefs::kSavesBetweenRetries; ++frame)
        app.Step();
    EXPECT_EQ(disk.RefusedWrites(), afterFirst);
    disk.Set(FaultyDisk::Fault::None);
}

// Another program holds the file locked for longer than a save would wait: the start waits
// for it and reads what it holds.
TEST(PrefsTrouble, AFileLockedForAFewSecondsAtTheStartIsWaitedFor) {
    TempDir dir;
    SavedStore(dir, false);
    OtherProgram other(dir.File("settings.db"));
    other.Run("BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('other', 0, 5, NULL, NULL)");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        other.Run("COMMIT");
    });
    {
        App app(InDir(dir));
        release.join();
        EXPECT_TRUE(Prefs::MovedAsideFile().empty());
        EXPECT_EQ(Prefs::GetInt("kept"), 1);
        EXPECT_EQ(Prefs::GetInt("other"), 5);
    }
}

// A file that cannot be read at all right now is left as it is: this run cannot know what it
// holds, so it must not write over it.
TEST(PrefsTrouble, AFileThatCannotBeReadAtTheStartIsNeverWrittenOver) {
    TempDir dir;
    SavedStore(dir, false);
    OtherProgram other(dir.File("settings.db"));
    other.Run("BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('other', 0, 5, NULL, NULL)");
    LogLines log;
    {
        App app(InDir(dir));
        EXPECT_TRUE(Prefs::MovedAsideFile().empty());
        EXPECT_EQ(log.Count("cannot read settings: the settings file is in use by another program"),
                  1u);
        other.Run("COMMIT");
        Prefs::SetInt("kept", 9);
        EXPECT_FALSE(Prefs::SaveNow());
        EXPECT_EQ(Prefs::GetInt("kept"), 9);
    }
    App again(InDir(dir));
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_EQ(Prefs::GetInt("other"), 5);
}
