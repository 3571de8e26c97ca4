/*
 * Checks how RewardServerSettings reads its app id and its production and test addresses from a
 * resource, and which addresses it accepts. The settings are static and loaded on first use, so
 * the fixture calls Reload around each test to forget them and collects log lines through a sink.
 * Tests that need other content write a temporary resource before the first getter runs. An entry
 * that is refused is logged and reads as 0 or empty text.
 */
#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "puzzle/level/TempResources.h"

using earning::RewardServerSettings;

namespace {

class RewardServerSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drops settings remembered from an earlier test. Nothing is read yet, so a test can still
        // put its own resource in place.
        RewardServerSettings::Reload();
        engine::Log::SetSink(
            [this](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        engine::Log::SetSink(nullptr);
        // Undoes whatever UseServer or a temporary resource left in the static settings.
        RewardServerSettings::Reload();
    }
    std::vector<std::string> lines;
};

TEST_F(RewardServerSettingsTest, TheShippedSettingsPointAtLoopbackOnly) {
    EXPECT_EQ(RewardServerSettings::AppId(), 38);
    for (const std::string& base :
         {RewardServerSettings::ProductionBase(), RewardServerSettings::TestBase()}) {
        SCOPED_TRACE(base);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test.
        EXPECT_EQ(base.rfind("http://127.0.0.1:", 0), 0u);
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(RewardServerSettingsTest, BaseAddressesAreSchemeHostAndPortOnly) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8600", true},
        {"https://api.example.com", true},
        {"http://h:1", true},
        {"http://[::1]:8600", true},
        {"http://h/", false},
        {"http://h/path", false},
        {"ftp://h", false},
        {"file:///etc", false},
        {"http://user@h", false},
        {"http://h:8600?x=1", false},
        {"", false},
        {"http://h:123456", false},
        {" http://h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardServerSettings::IsBaseAddress(c.text), c.ok) << c.text;
}

TEST_F(RewardServerSettingsTest, PlainHttpIsOnlyForThisMachine) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8600", true},
        {"http://127.5.6.7", true},
        {"http://localhost:1", true},
        {"http://[::1]:8600", true},
        {"http://[::1]", true},
        {"https://api.example.com", true},
        {"https://10.0.0.1:443", true},
        {"http://api.example.com", false},
        {"http://10.0.0.1:80", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost.example.com:80", false},
        {"http://[::2]:8600", false},
        {"http://h:1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Establishes that the form is fine, so a refusal below can only come from the rule on
        // plain http.
        EXPECT_TRUE(RewardServerSettings::IsBaseAddress(c.text));
        // Refusal gives the reason as text, and empty text means accepted; UseServer has to reach
        // the same verdict.
        EXPECT_EQ(RewardServerSettings::Refusal(c.text).empty(), c.accepted)
            << RewardServerSettings::Refusal(c.text);
        EXPECT_EQ(RewardServerSettings::UseServer(c.text), c.accepted);
    }
}

TEST_F(RewardServerSettingsTest, ARemotePlainHttpServerIsRefusedWhenTheSettingsAreLoaded) {
    TempResources resources;
    resources.Write(RewardServerSettings::kResource,
                    R"({"app_id":38,"production":"http://rewards.example.com",)"
                    R"("test":"http://127.0.0.1:8601"})");
    RewardServerSettings::Load();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "Settings/reward_server: \"production\" must be https: plain http would carry the "
              "login token unencrypted (plain http is only for a reward server on this machine: "
              "127.0.0.1, localhost, [::1])");
    // Only the refused entry is emptied; the test address from the same resource stays usable.
    EXPECT_EQ(RewardServerSettings::ProductionBase(), "");
    EXPECT_EQ(RewardServerSettings::TestBase(), "http://127.0.0.1:8601");
}

TEST_F(RewardServerSettingsTest, MalformedSettingsAreLoggedAndLeaveNothingToSendTo) {
    TempResources resources;
    resources.Write(RewardServerSettings::kResource,
                    R"({"app_id":"38","production":"http://localhost:1","test":"http://bad/x"})");
    // This first getter triggers the load, which judges all three entries and logs both faults.
    // The getters after it add no lines, so the count stays at two.
    EXPECT_EQ(RewardServerSettings::AppId(), 0);
    EXPECT_EQ(RewardServerSettings::ProductionBase(), "http://localhost:1");
    EXPECT_EQ(RewardServerSettings::TestBase(), "");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Settings/reward_server: \"app_id\" must be a whole number");
    EXPECT_EQ(lines[1],
              "Settings/reward_server: \"test\" must be a base address such as "
              "\"https://host:port\"");

    // A refused address leaves the current settings as they were, while an accepted one replaces
    // the test base that the load had left empty.
    EXPECT_FALSE(RewardServerSettings::UseServer("http://h/p"));
    EXPECT_EQ(RewardServerSettings::ProductionBase(), "http://localhost:1");
    EXPECT_TRUE(RewardServerSettings::UseServer("http://127.0.0.1:9"));
    EXPECT_EQ(RewardServerSettings::TestBase(), "http://127.0.0.1:9");
}

TEST_F(RewardServerSettingsTest, AMissingOrUnreadableResourceIsLogged) {
    TempResources resources;
    EXPECT_EQ(RewardServerSettings::ProductionBase(), "");
    EXPECT_EQ(lines.at(0), "Settings/reward_server: missing");
    // Forgets the first, failed load so that the resource written next is read.
    RewardServerSettings::Reload();
    resources.Write(RewardServerSettings::kResource, "[1,");
    EXPECT_EQ(RewardServerSettings::AppId(), 0);
    EXPECT_EQ(lines.at(1), "Settings/reward_server: not a JSON object");
}

}  // namespace
