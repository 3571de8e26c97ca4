#include "shell/BuildSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/ScratchDir.h"

using shell::BuildSettings;

namespace {

// A resources folder of its own holding the given settings text.
class BuildSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = engine::Resources::Root();
        std::filesystem::create_directories(dir.Path() / "Settings");
        engine::Resources::SetRoot(dir.Str());
        engine::Log::SetSink(
            [this](engine::Log::Level, const std::string& line) { errors.push_back(line); });
    }
    // The sink captures this, so it has to be removed before the fixture is gone. The root is
    // shared too and goes back to what SetUp found.
    void TearDown() override {
        engine::Log::SetSink({});
        engine::Resources::SetRoot(saved_);
    }
    void Write(const std::string& text) {
        std::ofstream(dir.File("Settings/build_settings.json")) << text;
    }
    ScratchDir dir;
    std::vector<std::string> errors;

  private:
    std::string saved_;
};

}  // namespace

TEST_F(BuildSettingsTest, ReadsTextsNumbersAndFlags) {
    // The number is 2^53 + 1, which a double cannot hold: read through one, it would end in 992.
    Write(R"({"url":"https://a.example/x","secret":9007199254740993,"on":true})");
    EXPECT_EQ(BuildSettings::Text("url"), "https://a.example/x");
    EXPECT_EQ(BuildSettings::Int64("secret"), 9007199254740993LL);
    EXPECT_TRUE(BuildSettings::Flag("on"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BuildSettingsTest, MissingOrMistypedMembersReadAsEmptyAndNameTheMember) {
    Write(R"({"url":5,"secret":"7","on":"yes"})");
    EXPECT_EQ(BuildSettings::Text("url"), "");
    EXPECT_EQ(BuildSettings::Int64("secret"), 0);
    EXPECT_FALSE(BuildSettings::Flag("on"));
    EXPECT_EQ(BuildSettings::Text("absent"), "");
    // One report for each failed read. The quoted \"7\" is not converted to a number either.
    ASSERT_EQ(errors.size(), 4u);
    for (const char* member : {"\"url\"", "\"secret\"", "\"on\"", "\"absent\""})
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(member) != std::string::npos;
        })) << member;
}

TEST_F(BuildSettingsTest, ABrokenOrMissingFileIsReportedAndReadAgainLater) {
    Write("{\"url\":");
    EXPECT_EQ(BuildSettings::Text("url"), "");
    std::filesystem::remove(dir.File("Settings/build_settings.json"));
    EXPECT_EQ(BuildSettings::Text("url"), "");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("not a JSON object"), std::string::npos);
    EXPECT_NE(errors[1].find("missing"), std::string::npos);
    // Neither failure was remembered, so the next read picks up the good file.
    Write(R"({"url":"fixed"})");
    EXPECT_EQ(BuildSettings::Text("url"), "fixed");
}
