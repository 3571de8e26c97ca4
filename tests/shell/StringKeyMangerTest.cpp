/*
 * Checks how key strings are written to and read from files that hold a JSON object packed inside
 * a JSON string literal. The fixture points the resources root and the manager's data folder into
 * a scratch folder; its tests write files there, by hand or through the manager, and read the
 * records back. The manager is one shared instance with a cached record, and isUndateStringKey
 * tells it to read again, so the flag matters around such reads. The last test uses the shipped
 * strings instead.
 */
#include "shell/StringKeyManger.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/App.h"
#include "engine/Resources.h"
#include "shell/DynamicStringsKey.h"
#include "shell/SettingStringsKey.h"
#include "support/ScratchDir.h"

using shell::DynamicStringsKey;
using shell::SettingStringsKey;
using shell::StringKeyManger;

namespace {

// A resources folder of its own with the given strings file text, for one test.
class StringsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = engine::Resources::Root();
        engine::Resources::SetRoot(dir.Str() + "/res");
        std::filesystem::create_directories(dir.Path() / "res/VanTroJSON");
        manager.dataFolder = dir.Str() + "/data";
        manager.isUndateStringKey = true;  // no record cached by an earlier test
    }
    void TearDown() override {
        engine::Resources::SetRoot(saved_);
        manager.dataFolder.clear();
        // A record cached by now came from the scratch folder; the flag makes the next reader load
        // its own.
        manager.isUndateStringKey = true;
    }
    void WriteStrings(const std::string& text) {
        std::ofstream(dir.File("res/VanTroJSON/StringKey_Android.json"), std::ios::binary) << text;
    }
    engine::App app;
    ScratchDir dir;
    StringKeyManger& manager = StringKeyManger::Instance();

  private:
    std::string saved_;
};

}  // namespace

TEST_F(StringsFixture, ReadsTheObjectInsideTheStringLiteral) {
    // Two parses are needed: the outer one yields the text {"VantroAppName":"game_", ...}, the
    // inner one its members. The unknown member "extra" does not make the read fail.
    WriteStrings(R"("{\"VantroAppName\":\"game_\",\"GA_gameKey\":\"gk\",\"extra\":\"x\"}")");
    auto record = manager.StringsKey();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->VantroAppName, "game_");
    EXPECT_EQ(record->GA_gameKey, "gk");
    EXPECT_EQ(record->UMENG_APPKEY, "");  // missing members stay empty
    EXPECT_FALSE(manager.isUndateStringKey);
}

TEST_F(StringsFixture, RejectsWhatIsNotAStringLiteralOfAnObject) {
    struct Case {
        const char* what;
        const char* text;
    };
    // The bare object, the unclosed literal and the number fail as string literals; the other
    // three are valid literals whose text is empty, an array or cut off.
    const Case cases[] = {
        {"the object written directly", R"({"VantroAppName":"game_"})"},
        {"an empty literal", R"("")"},
        {"no JSON", R"("{\"a\":)"},
        {"a literal of an array", R"("[1,2]")"},
        {"a literal of broken JSON", R"("{\"a\":")"},
        {"a number", "12"},
    };
    for (const Case& c : cases) {
        WriteStrings(c.text);
        EXPECT_FALSE(manager.StringsKey()) << c.what;
    }
    std::filesystem::remove(dir.File("res/VanTroJSON/StringKey_Android.json"));
    EXPECT_FALSE(manager.StringsKey()) << "no file";
}

TEST_F(StringsFixture, AMemberOfAnotherTypeStaysEmpty) {
    // A member of the wrong type costs only itself: the number 5 leaves its field empty and
    // GameName is still read.
    WriteStrings(R"("{\"VantroAppName\":5,\"GameName\":\"g\"}")");
    auto record = manager.StringsKey();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->VantroAppName, "");
    EXPECT_EQ(record->GameName, "g");
}

TEST_F(StringsFixture, WrittenFilesReadBackAndRefreshTheCachedRecord) {
    WriteStrings(R"("{\"VantroAppName\":\"old_\"}")");
    ASSERT_TRUE(DynamicStringsKey::Instance());
    EXPECT_EQ(DynamicStringsKey::Instance()->VantroAppName, "old_");

    StringKeyManger::StringMap dic;
    StringKeyManger::AddStringKeyDic("VantroAppName", "new \"quoted\" 名字", dic);
    StringKeyManger::AddStringKeyDic("GameName", "g", dic);
    ASSERT_TRUE(manager.SerializeDictionaryToJsonString(
        dic, dir.File("res/VanTroJSON/StringKey_Android.json")));
    // Writing marks the cache as stale and does not reload it; the next Instance() call reads the
    // file and clears the flag.
    EXPECT_TRUE(manager.isUndateStringKey);
    // Both folders appear below the data folder even though the file was written elsewhere.
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "data/VanTroSDK/BuildString"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "data/Resources/VanTroJSON"));
    ASSERT_TRUE(DynamicStringsKey::Instance());
    EXPECT_EQ(DynamicStringsKey::Instance()->VantroAppName, "new \"quoted\" 名字");
    EXPECT_FALSE(manager.isUndateStringKey);

    StringKeyManger::ClearStringKeyDic(dic);
    EXPECT_TRUE(dic.empty());
    // Cleared by hand, so that the check below can tell whether the empty map set it.
    manager.isUndateStringKey = false;
    // An empty map writes nothing.
    EXPECT_TRUE(manager.SerializeDictionaryToJsonString(dic, dir.File("empty.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.json")));
    EXPECT_FALSE(manager.isUndateStringKey);
}

TEST_F(StringsFixture, TheWrittenTextIsLoggedWithoutKeysOrSecrets) {
    std::vector<std::string> lines;
    engine::Log::SetSink(
        [&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    StringKeyManger::StringMap dic;
    StringKeyManger::AddStringKeyDic("GameName", "g", dic);
    StringKeyManger::AddStringKeyDic("GA_secretKey", "s3cr3t", dic);
    StringKeyManger::AddStringKeyDic("ADJUST_APP_TOKEN", "t0k3n", dic);
    EXPECT_TRUE(manager.SerializeDictionaryToJsonString(dic, dir.File("out.json")));
    // The sink refers to the local lines, so it is removed before the ASSERT, which could leave
    // the function early.
    engine::Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    // Members stand in the order they were added, and the masked ones keep their names.
    EXPECT_EQ(
        lines[0],
        R"(VanTroSDK写入参数:   {"GameName":"g","GA_secretKey":"***","ADJUST_APP_TOKEN":"***"})");
}

TEST_F(StringsFixture, TheBuildRecordReadsFromTheBuildPath) {
    EXPECT_EQ(manager.BuildJsonPath(),
              dir.Str() + "/data/VanTroSDK/BuildString/BuildStringKey_Android.json");
    EXPECT_EQ(manager.JsonPath(), dir.Str() + "/data/Resources/VanTroJSON/StringKey_Android.json");
    // Unlike StringsKey(), which reports a missing file, Read returns a record with empty fields.
    EXPECT_EQ(SettingStringsKey::Read(manager.BuildJsonPath()).productName, "");  // missing
    StringKeyManger::StringMap build;
    StringKeyManger::AddStringKeyDic("productName", "Tapstack", build);
    StringKeyManger::AddStringKeyDic("BundleID", "com.x", build);
    ASSERT_TRUE(manager.SerializeDictionaryToJsonString(build, manager.BuildJsonPath()));
    SettingStringsKey record = SettingStringsKey::Read(manager.BuildJsonPath());
    EXPECT_EQ(record.productName, "Tapstack");
    EXPECT_EQ(record.BundleID, "com.x");
    EXPECT_EQ(record.bundleVersion, "");
}

TEST(StringKeyManger, TheShippedStringsComeFromTheCommittedProperties) {
    engine::App app;
    StringKeyManger::Instance().isUndateStringKey = true;
    const DynamicStringsKey* strings = DynamicStringsKey::Instance();
    ASSERT_TRUE(strings);
    EXPECT_EQ(strings->VantroAppName, "tapstack_");
    EXPECT_EQ(strings->GameName, "Tapstack");
    EXPECT_FALSE(strings->VANTRO_SDK_APPID.empty());
    EXPECT_EQ(StringKeyManger::ENVIRONMEN, std::string("Android"));
}
