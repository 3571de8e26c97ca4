/*
 * Checks how Texts chooses a language and finds and fills a text, first against a small table
 * written for each test and then against the shipped one. The fixture writes that table before the
 * test body and clears the run's language after it, since that choice is static and would carry
 * over into the next test. The stored language goes through Prefs. The last test reads the shipped
 * JSON from disk and does not go through Texts.
 */
#include "engine/Texts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "puzzle/level/TempResources.h"

using engine::Prefs;
using engine::Texts;

namespace {

class TextsTest : public ::testing::Test {
  protected:
    // English lacks only.zh, which gives the fallback test its case, and only the Chinese count
    // uses {0} twice.
    void SetUp() override {
        resources.Write("Texts/strings", R"({"zh": {"hello": "你好", "only.zh": "只有中文",
                                                    "count": "{0} 个 {1}，共 {0}"},
                                             "en": {"hello": "Hello", "count": "{0} of {1}"}})");
    }
    void TearDown() override { Texts::SetRunLanguage(""); }
    // Declared before app, so it is built first and destroyed last.
    TempResources resources;
    engine::App app;
};

nlohmann::json Shipped() {
    std::ifstream in(std::string(TAPSTACK_RESOURCES_DIR) + "/Texts/strings.json");
    // parse throws when the file is missing or malformed, so the test fails here and does not go
    // on with an empty table.
    return nlohmann::json::parse(in);
}

}  // namespace

TEST_F(TextsTest, ChineseIsTheDefaultAndTheSettingOrTheRunChoosesEnglish) {
    EXPECT_EQ(Texts::Language(), "zh");
    EXPECT_EQ(Texts::Get("hello"), "你好");
    Prefs::SetString(Texts::kLanguageKey, "en");
    EXPECT_EQ(Texts::Get("hello"), "Hello");
    Texts::SetRunLanguage("zh");
    EXPECT_EQ(Texts::Get("hello"), "你好") << "the run's choice comes first";
    // Without clearing the run's choice, "zh" below would come from the run and the unknown stored
    // value would go unchecked.
    Texts::SetRunLanguage("");
    Prefs::SetString(Texts::kLanguageKey, "klingon");
    EXPECT_EQ(Texts::Language(), "zh") << "an unknown stored language reads as the default";
}

TEST_F(TextsTest, AMissingTextFallsBackToChineseThenToItsKey) {
    Texts::SetRunLanguage("en");
    EXPECT_EQ(Texts::Get("only.zh"), "只有中文");
    EXPECT_EQ(Texts::Get("no.such.key"), "no.such.key");
}

TEST_F(TextsTest, FormatFillsEveryPlaceOfEachArgument) {
    EXPECT_EQ(Texts::Format("count", {"3", "星"}), "3 个 星，共 3");
    Texts::SetRunLanguage("en");
    EXPECT_EQ(Texts::Format("count", {"3", "stars"}), "3 of stars");
}

TEST_F(TextsTest, AMalformedTableGivesTheKeys) {
    resources.Write("Texts/strings", "[1, 2");
    // A new resources folder is read afresh.
    TempResources other;
    // An unclosed array is not valid JSON, so there is no set to read, not even the Chinese one to
    // fall back on, and Get ends at the key.
    other.Write("Texts/strings", "[1, 2");
    EXPECT_EQ(Texts::Get("hello"), "hello");
}

// Both shipped sets have the same keys, and the texts given letter for letter stay so in their
// set (the English wordings in the English one).
TEST(ShippedTexts, BothSetsHaveEveryKeyAndTheGivenTextsStayAsGiven) {
    const nlohmann::json sets = Shipped();
    // This has to stop the test: sets is const, and operator[] with a missing key is undefined on
    // a const json.
    ASSERT_TRUE(sets.contains("zh") && sets.contains("en"));
    for (const auto& [key, text] : sets["zh"].items())
        EXPECT_TRUE(sets["en"].contains(key)) << key;
    for (const auto& [key, text] : sets["en"].items())
        EXPECT_TRUE(sets["zh"].contains(key)) << key;
    struct Given {
        const char* set;
        const char* key;
        const char* text;
    };
    const Given given[] = {{"zh", "hud.moves", "步数"},
                           {"zh", "nomoves.title", "你没有步数了！"},
                           {"zh", "cash.tooLittle", "金额不足"},
                           {"zh", "cash.noUsesLeft", "今日次数已用完"},
                           {"zh", "cash.status3", "审核中"},
                           {"en", "hud.time", "Time"},
                           {"en", "level.title", "Level {0}"},
                           {"en", "notime.title", "Out of time!"},
                           {"en", "nomoves.subtitle", "Add +{0} extra moves to continue."},
                           {"en", "notime.subtitle", "Add +{0} extra seconds to continue."},
                           {"en", "lives.full", "FULL"},
                           {"en", "help.title", "Help"},
                           {"en", "about.title", "About"}};
    // value gives "" for a missing key, so a lost text shows up as a mismatch with its set and key
    // named.
    for (const Given& g : given)
        EXPECT_EQ(sets[g.set].value(g.key, ""), g.text) << g.set << " " << g.key;
}
