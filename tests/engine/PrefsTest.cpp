/*
 * Checks the settings store through real App runs: typed reads, persistence, and recovery from
 * damaged or impossible files. Settings are written under one App, saved by a frame step or by
 * shutdown, then read under a new App on the same folder. Inner scopes end the first App before
 * the next one opens the file. Poke edits the SQLite file between runs, and LogLines collects the
 * warnings.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/TempDir.h"
#include "support/LogLines.h"

using namespace engine;

namespace {

AppOptions InDir(const TempDir& dir) {
    AppOptions o;
    o.dataDir = dir.Path();
    return o;
}

// Runs SQL on the store file directly, as damage from outside would.
void Poke(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST(Prefs, ReadsAreTyped) {
    App app;
    Prefs::SetInt("i", 7);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "text");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults: -1, -1.5, "d". A key read as another type than it was written reads as default.
    const Case cases[] = {
        {"i", 7, -1.5f, "d"},
        {"f", -1, 2.5f, "d"},
        {"s", -1, -1.5f, "text"},
        {"absent", -1, -1.5f, "d"},
    };
    // Reads every key through all three getters, so a value leaking into another type shows up.
    for (const auto& c : cases) {
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.5f), c.asFloat) << c.key;
        EXPECT_EQ(Prefs::GetString(c.key, "d"), c.asString) << c.key;
    }
    EXPECT_TRUE(Prefs::HasKey("f"));
    EXPECT_FALSE(Prefs::HasKey("absent"));
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetString("absent"), "");
    Prefs::SetFloat("i", 1.f);  // a write may change the type
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("i"), 1.f);
}

TEST(Prefs, ValuesAndDeletesSurviveReopening) {
    TempDir dir;
    {
        App app(InDir(dir));
        Prefs::SetInt("level", 12);
        Prefs::SetFloat("volume", 0.25f);
        // The length is given because the text holds a zero byte, where a plain literal would
        // stop: 4 single bytes plus two 3-byte characters make 10.
        Prefs::SetString("name", std::string("a\0b 红包", 10));
        Prefs::SetInt("gone", 1);
        app.Step();
        // The key was saved by the step above, so this delete has to reach the file too, not just
        // memory.
        Prefs::DeleteKey("gone");
        Prefs::SetInt("unsaved", 3);  // saved by the shutdown
    }
    {
        App app(InDir(dir));
        EXPECT_EQ(Prefs::GetInt("level"), 12);
        EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
        EXPECT_EQ(Prefs::GetString("name"), std::string("a\0b 红包", 10));
        EXPECT_FALSE(Prefs::HasKey("gone"));
        EXPECT_EQ(Prefs::GetInt("unsaved"), 3);
        // Left are level, volume, name and unsaved.
        EXPECT_EQ(Prefs::All().size(), 4u);
        Prefs::DeleteAll();
        Prefs::SetInt("after", 1);  // a write after DeleteAll in the same frame is kept
        app.Step();
    }
    App app(InDir(dir));
    EXPECT_EQ(Prefs::All().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("after"), 1);
    EXPECT_TRUE(Prefs::MovedAsideFile().empty());
}

TEST(Prefs, ARandomBytesFileIsReportedMovedAsideAndReplaced) {
    TempDir dir;
    const std::string file = dir.File("settings.db");
    // A fixed seed gives the same bytes on every run.
    std::mt19937 gen(1234);
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 8192; ++i)
            out.put(static_cast<char>(gen()));
    }
    // Taken before the App starts, because the start moves this file away.
    const auto size = std::filesystem::file_size(file);
    LogLines errors(Log::Level::Warn);
    {
        App app(InDir(dir));
        const std::string aside = Prefs::MovedAsideFile();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(std::filesystem::file_size(aside), size) << "the damaged file is kept as it was";
        ASSERT_FALSE(errors.lines.empty());
        // The first message must name the original path, so a user can tell which file was
        // damaged.
        EXPECT_NE(errors.lines.front().find(file), std::string::npos) << errors.lines.front();
        EXPECT_FALSE(Prefs::HasKey("anything"));
        Prefs::SetInt("fresh", 5);
        app.Step();
    }
    App app(InDir(dir));
    EXPECT_EQ(Prefs::GetInt("fresh"), 5);
    // The replacement is a sound store, so the second start moves nothing aside.
    EXPECT_TRUE(Prefs::MovedAsideFile().empty());
}

TEST(Prefs, AnEntryDamagedInTheFileReadsAsTheDefault) {
    TempDir dir;
    {
        // This run creates the prefs table that the inserts below need.
        App app(InDir(dir));
        Prefs::SetInt("good", 1);
    }
    // Each row holds a key, a type (0 int, 1 float, 2 string) and one column per type. The rows
    // break this in turn: text in the int column, a missing float, an int above 2147483647, an
    // unknown type, and a blob in place of text.
    Poke(dir.File("settings.db"),
         "INSERT INTO prefs VALUES ('textAsInt', 0, 'abc', NULL, NULL);"
         "INSERT INTO prefs VALUES ('nullFloat', 1, NULL, NULL, NULL);"
         "INSERT INTO prefs VALUES ('hugeInt', 0, 99999999999, NULL, NULL);"
         "INSERT INTO prefs VALUES ('badType', 9, 1, 1.0, 'x');"
         "INSERT INTO prefs VALUES ('blobText', 2, NULL, NULL, x'00ff');");
    // Starts listening before the App opens the store, so warnings given while loading are
    // counted.
    LogLines warnings(Log::Level::Warn);
    App app(InDir(dir));
    EXPECT_EQ(Prefs::GetInt("good"), 1);
    for (const char* key : {"textAsInt", "nullFloat", "hugeInt", "badType", "blobText"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::GetInt(key, -4), -4) << key;
    }
    // One warning per bad row, although each key was asked for twice above.
    EXPECT_EQ(warnings.lines.size(), 5u);
}

TEST(Prefs, AStoreThatCannotBeCreatedWorksInMemory) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // App tries to use its path as a folder.
    std::ofstream(dir.File("plain")) << "a file where the data folder should be";
    AppOptions options;
    options.dataDir = dir.File("plain");
    LogLines errors(Log::Level::Warn);
    App app(options);
    Prefs::SetInt("k", 2);
    app.Step();
    EXPECT_EQ(Prefs::GetInt("k"), 2);
    EXPECT_FALSE(errors.lines.empty());
}
