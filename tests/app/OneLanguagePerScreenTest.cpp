#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "app/CashFlowRun.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace {

// Words that belong to no language set: the game's name and the language switch, which names
// the language it switches to in that language's own script; the unit 元 stays in every set.
const char* const kNeutralWords[] = {"Tapstack", "English", "中文", "元"};

void EraseAll(std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
}

// `text` without its colour markup.
std::string WithoutMarkup(std::string text) {
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at)) {
        const size_t end = text.find('>', at);
        if (end == std::string::npos)
            break;
        const std::string tag = text.substr(at, end - at + 1);
        if (tag.rfind("<color=", 0) == 0 || tag == "</color>")
            text.erase(at, tag.size());
        else
            ++at;
    }
    return text;
}

bool ChineseScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The first character of `text` written in the other set's script, or 0: a Latin letter in
// the Chinese set, a Chinese character or a full-width sign in the English set.
char32_t ForeignCharacter(const std::string& shown, bool english) {
    std::string text = WithoutMarkup(shown);
    for (const char* word : kNeutralWords)
        EraseAll(text, word);
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (english ? ChineseScript(c) : latin)
            return c;
    }
    return 0;
}

// Every text under `root`, shown or hidden, that breaks the set, as "where: text".
void CollectForeign(const engine::GameObject& root, const std::string& where, bool english,
                    std::vector<std::string>& out) {
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren(texts, true);
    for (const engine::Text* text : texts)
        if (ForeignCharacter(text->text, english))
            out.push_back(where + " " + text->gameObject->name + ": \"" + text->text + "\"");
}

void CollectForeignInScene(const std::string& where, bool english, std::vector<std::string>& out) {
    for (const auto& root : engine::World::Get().Roots())
        CollectForeign(*root, where, english, out);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

}  // namespace

TEST(OneLanguagePerScreen, TheScriptCheckTellsTheSetsApart) {
    struct Case {
        const char* text;
        bool english;
        bool foreign;
    };
    const Case cases[] = {{"第3关", false, false},
                          {"Level 3", false, true},
                          {"<color=#ffd84a>0.30元</color>", false, false},
                          {"+1500 ×2 00:30", false, false},
                          {"Tapstack", false, false},
                          {"Level 3", true, false},
                          {"0.30元 more to withdraw", true, false},
                          {"今日3次", true, true},
                          {"Well done！", true, true},
                          {"中文", true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ForeignCharacter(c.text, c.english) != 0, c.foreign) << c.text;
}

// The shipped string table: each set written in its own script only.
TEST(OneLanguagePerScreen, EachShippedSetIsWrittenInItsOwnScript) {
    std::ifstream in(std::string(TAPSTACK_RESOURCES_DIR) + "/Texts/strings.json");
    const nlohmann::json sets = nlohmann::json::parse(in);
    for (const char* set : {"zh", "en"})
        for (const auto& [key, text] : sets[set].items())
            EXPECT_EQ(ForeignCharacter(text.get<std::string>(), std::string(set) == "en"), 0)
                << set << " " << key << ": " << text;
}

class OneLanguagePerScreenTest : public testing::TestWithParam<const char*> {};

// Every template as it is built, and the game scene, the map and the home screen with the
// popups their buttons open, in the chosen set: no text in the other set's script.
TEST_P(OneLanguagePerScreenTest, EveryTemplateAndScreenSpeaksTheSetsLanguage) {
    const std::string language = GetParam();
    const bool english = language == "en";
    CashFlowRun cash(10, "", {"--lang", language});
    std::vector<std::string> foreign;
    for (const std::string& path : engine::Templates::Paths())
        if (auto obj = engine::Templates::Build(path))
            CollectForeign(*obj, path, english, foreign);

    const char* walk[][2] = {{"level 1", ""},        {"advance 3", "game scene"},
                             {"press Settings", ""}, {"advance 0.6", "in-game settings"},
                             {"press Exit", ""},     {"advance 0.8", "leaving the level"},
                             {"press Exit", ""},     {"advance 3", "level map"},
                             {"press Level2", ""},   {"advance 0.6", "level preview"},
                             {"press Close", ""},    {"advance 0.6", ""},
                             {"press Home", ""},     {"advance 3", "home"},
                             {"press Settings", ""}, {"advance 0.6", "home settings"},
                             {"press Help", ""},     {"advance 0.6", "help"},
                             {"press Close", ""},    {"advance 0.6", ""},
                             {"press Close", ""},    {"advance 0.6", ""}};
    for (const auto& [line, where] : walk) {
        cash.Run(line);
        if (*where)
            CollectForeignInScene(where, english, foreign);
    }
    // The cash screens of the home screen, each opened and closed again.
    cash.Settle();
    for (const char* button :
         {"Hongbao", "CashHongbao", "CashWithdrawal", "WithdrawalHongbao", "PiggyBank"}) {
        EXPECT_EQ(cash.Run(std::string("press ") + button)["taken"], true) << button;
        cash.Run("advance 0.3");
        CollectForeignInScene(button, english, foreign);
        cash.Run("press Close");
        cash.Run("advance 1");
    }
    EXPECT_TRUE(foreign.empty()) << language << " set:\n" << Lines(foreign);
}

INSTANTIATE_TEST_SUITE_P(Sets, OneLanguagePerScreenTest, testing::Values("zh", "en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
