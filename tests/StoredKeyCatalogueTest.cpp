/*
 * Checks the stored-key tables that the layers return against a hand-written copy and against the
 * text of the sources under src. Layers() pairs each table with its expected rows and feeds all
 * three tests. The first compares table and rows position by position, the second searches the
 * sources for each row's key as a quoted literal, and the third goes the other way, pulling
 * literals out of store calls and looking them up in the rows. The last two read the source tree
 * at run time, so it has to be present where the tests run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/PostStoredKeys.h"
#include "Vantro/Scripts/VantroStoredKeys.h"
#include "cash/CashStoredKeys.h"
#include "engine/StoredKey.h"
#include "puzzle/PuzzleStoredKeys.h"
#include "shell/ShellStoredKeys.h"

using cash::CashStoredKeys;
using earning::PostStoredKeys;
using shell::ShellStoredKeys;
using vantro::VantroStoredKeys;

// Stored files of every earlier version name their entries by these keys: a rename would drop
// the players' state silently. Each key is pinned here letter for letter, with its type, its
// default and its owner, and the sources are held to the catalogue both ways.

namespace {

using engine::StoredType;

// One expected entry, held entirely as text. The default is compared as a string too, so it may be
// a value such as "20" or a phrase such as "initialCoins, written at first start" when no fixed
// value exists. A name may hold a variable part in angle brackets, which FixedPart cuts off.
struct Row {
    const char* name;
    const char* type;
    const char* defaultValue;
    const char* owner;
};

// Turns a type into the words used in the rows, so that a mismatch prints readable text. The
// switch has no default case, which lets a compiler that checks enum switches point out a new
// enumerator; until it is added here it yields "?", which no row uses.
const char* TypeName(StoredType type) {
    switch (type) {
        case StoredType::Int:
            return "int";
        case StoredType::Float:
            return "float";
        case StoredType::String:
            return "string";
        case StoredType::EncipheredInt:
            return "enciphered int";
        case StoredType::EncipheredFloat:
            return "enciphered float";
        case StoredType::EncipheredString:
            return "enciphered string";
    }
    return "?";
}

// One layer's real table beside the rows it must equal. The two are matched by index, so their
// order matters as much as their content.
struct Layer {
    const char* name;
    engine::StoredKeys keys;
    std::vector<Row> rows;
};

// A new key needs a row at the same position as in its layer's table. The same name may stand in
// two layers, as "YesterDayChanged" does in cash and Vantro and "localToken" in cash and Post, but
// not twice in one.
std::vector<Layer> Layers() {
    return {
        {"engine", engine::EngineStoredKeys(), {{"language", "string", "zh", "Texts"}}},
        {"shell",
         ShellStoredKeys(),
         {
             {"next_level", "int", "0", "TapstackManager"},
             {"num_lives", "int", "maxLives, written at first start", "LivesSystem"},
             {"next_life_time", "string", "", "LivesSystem"},
             {"num_coins", "int", "initialCoins, written at first start", "CoinsSystem"},
             {"sound_enabled", "int", "1, written at first start", "SoundManager"},
             {"music_enabled", "int", "1, written at first start", "SoundManager"},
             {"notifications_enabled", "int", "1, written at first start", "SettingsPopup"},
             {"avatar_selected", "int", "0", "SettingsPopup"},
             {"VibrationsEnabled", "int", "1 with haptics, else 0", "VibrationController"},
             {"vibration_enabled", "int", "0", "VibrationController"},
             {"iap_delivered_orders", "string", "[]", "CoinPurchases"},
             {"SimulatedStoreLastOrder", "int", "0", "SimulatedStore"},
         }},
        {"puzzle",
         puzzle::PuzzleStoredKeys(),
         {
             {"level_stars_<id>", "int", "0", "WinPopup"},
             {"level_score_<id>", "int", "0", "WinPopup"},
             {"num_boosters_<type>", "int", "0", "GameScene"},
             {"vantro_successNumber", "int", "0", "GameScene"},
         }},
        {"cash",
         CashStoredKeys(),
         {
             {"CanICheckEndGame", "int", "1", "HongbaoLocks"},
             {"CanIPopupSomeHOngbao", "int", "0", "HongbaoLocks"},
             {"isHongbaoGuideFinish", "int", "0", "GameSceneCash"},
             {"CashPopupIsUp", "int", "0", "GameSceneCash"},
             {"isLoginedWhenisVisitor", "int", "0", "GameSceneCash"},
             {"cash_envelope_level_interval", "int", "1", "GameSceneCash"},
             {"isLogined", "int", "0", "HomeSceneCashButtons"},
             {"GuideStep", "int", "1", "HongbaoGuidePopup"},
             {"LastLevelNotOpenReward", "int", "0", "FloatHongbaoManager"},
             {"CashHongbaoRemainTimes", "int", "0", "CashHongbaoManager"},
             {"CashHongbaoCountDown", "int", "0", "CashHongbaoManager"},
             {"CashHongbaoCloseInLevelTwo", "int", "0", "CashHongbaoManager"},
             {"OnlineHongbaoCountDown", "int", "0", "CountDownTextManager"},
             {"OnlineHongbaoInterval", "int", "0", "OnlineHongbao"},
             {"OnlineHongbaoRemainTimes", "int", "0", "OnlineHongbao"},
             {"OnlineHongbaoFirstShowOnStartGame", "int", "0", "OnlineHongbao"},
             {"OnlineHongbaoRVShowed", "int", "0", "OnlineHongbao"},
             {"OnlineHongbaoRVShowedInterval", "int", "0", "OnlineHongbao"},
             {"LoginToday", "string", "", "LoginDays"},
             {"LoginTodayDay", "int", "0", "LoginDays"},
             {"LoginYesterday", "string", "", "LoginDays"},
             {"LoginYesterdayDay", "int", "0", "LoginDays"},
             {"YesterDayChanged", "int", "0", "LoginDays"},
             {"PiggyBankOpenTime", "int", "0", "LoginDays"},
             {"PiggyBankOpenThisTime", "int", "0", "LoginDays"},
             {"PiggyBankWithdrawalToday", "int", "0", "LoginDays"},
             {"BindWeChat", "int", "0", "WithdrawalScreen"},
             {"PlayerHead", "string", "", "WithdrawalScreen"},
             {"PlayerNickname", "string", "", "WithdrawalScreen"},
             {"localToken", "string", "0", "WithdrawalScreen"},
             {"game_wb_interval", "int", "20", "WLMSManager"},
             {"other_wb_interval", "int", "10", "WLMSManager"},
             {"WLMSInterval", "float", "20", "WLMSManager"},
             {"AFSwitch", "int", "1", "CheatUser"},
             {"CurrentHongbaoCount", "enciphered int", "0", "CoinManager"},
             {"CurrentIngotCount", "enciphered int", "0", "CoinManager"},
             {"CurrentCashCount", "enciphered float", "0", "CoinManager"},
         }},
        {"Vantro",
         VantroStoredKeys(),
         {
             {"RVShowLock", "int", "0", "VanTroAdverManager"},
             {"BNShowLock", "int", "0", "VanTroAdverManager"},
             {"NAShowLock", "int", "0", "VanTroAdverManager"},
             {"GetECPMValue", "float", "1.0", "VanTroAdverManager"},
             {"showInterCount", "int", "0", "VantroAdManager"},
             {"Vantro_LAUNCH_COUNT", "enciphered int", "0", "VantroAdManager"},
             {"Vantro_VideoShowCount", "enciphered int", "0", "VTADEvent"},
             {"Vantro_IntersitialShowCount", "enciphered int", "0", "VTADEvent"},
             {"Hour24EndTime", "enciphered string", "", "VTADEvent"},
             {"Vantro_Login_Count", "enciphered int", "0", "VTADEvent"},
             {"YesterDayChanged", "int", "0", "VTADEvent"},
             {"<day of the year>", "enciphered int", "0", "VTADEvent"},
             {"Advrecovery", "enciphered int", "0", "VTADEvent"},
             {"InterAndVideo24", "enciphered int", "0", "VTADEvent"},
             {"Video24", "enciphered int", "0", "VTADEvent"},
             {"extraData", "enciphered string", "", "VantroOnlineParam"},
             {"<sort>:<type>:<position>", "enciphered int", "0", "VantroAnalyticsManager"},
         }},
        {"Post", PostStoredKeys(), {{"localToken", "string", "0", "PostRequset"}}},
    };
}

// TAPSTACK_SOURCE_DIR must name the directory that holds src, because the paths of all files read
// below are built from it.
const std::filesystem::path kSource = std::filesystem::path(TAPSTACK_SOURCE_DIR) / "src";

// The part of a key name before its variable part ("level_stars_" of "level_stars_<id>"); the
// whole name when it has none.
std::string FixedPart(const std::string& name) {
    // Without a '<', find returns npos and substr copies the whole name, so a caller can tell a
    // plain key by comparing the result with the name. A name that starts with '<', such as "<day
    // of the year>", gives an empty string, which callers have to allow for.
    return name.substr(0, name.find('<'));
}

// The text of every source file of src/ but the catalogues themselves, by path.
std::map<std::string, std::string> Sources() {
    std::map<std::string, std::string> files;
    // The iterator throws if the directory does not exist, so a wrong path fails the test instead
    // of leaving an empty map.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource)) {
        const std::string name = entry.path().filename().string();
        // The catalogues hold every key as a literal themselves. If they were read too, the search
        // for a catalogued key would succeed even after the game had stopped using it.
        if (!entry.is_regular_file() || name.find("StoredKey") != std::string::npos)
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The path relative to src is the map key, which keeps the failure messages short and the
        // order of files stable.
        files[entry.path().lexically_relative(kSource).string()] = text.str();
    }
    return files;
}

}  // namespace

TEST(StoredKeyCatalogue, EveryKeyIsPinnedLetterForLetter) {
    for (const Layer& layer : Layers()) {
        // Adds the layer's name to each failure below, since the name check prints only the two
        // differing values.
        SCOPED_TRACE(layer.name);
        // The loop indexes the table by the row's position, so a differing size has to stop the
        // test before an index runs past the end. It stops the whole test, and later layers stay
        // unchecked until this one agrees.
        ASSERT_EQ(layer.keys.size(), layer.rows.size());
        std::set<std::string> names;
        for (size_t i = 0; i < layer.rows.size(); ++i) {
            const engine::StoredKey& key = layer.keys[i];
            const Row& row = layer.rows[i];
            EXPECT_EQ(key.name, row.name);
            // Both sides are C strings, so STREQ is needed to compare their letters rather than
            // their addresses.
            EXPECT_STREQ(TypeName(key.type), row.type) << row.name;
            EXPECT_EQ(key.defaultValue, row.defaultValue) << row.name;
            EXPECT_EQ(key.owner, row.owner) << row.name;
            // insert reports false in second when the name is already in the set. The set is made
            // anew for each layer, so a key shared by two layers passes.
            EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice in one layer";
        }
    }
}

// A key whose text changed where the game uses it is gone from the sources.
TEST(StoredKeyCatalogue, EveryCataloguedKeyIsWrittenInTheSources) {
    const auto sources = Sources();
    for (const Layer& layer : Layers())
        for (const Row& row : layer.rows) {
            const std::string fixed = FixedPart(row.name);
            // The literal for an empty fixed part would be a lone quotation mark, which nearly any
            // source file contains, so the check would prove nothing.
            if (fixed.empty())
                continue;  // a family named by its variable part alone
            // A plain key is searched with both quotes, a family with the opening one only.
            // "level_stars_<id>" becomes "level_stars_ without an end quote, since the code
            // appends the id. The closing quote matters for a key like LoginToday: without it, the
            // text "LoginTodayDay" would count as a match.
            const std::string literal = "\"" + fixed + (fixed == row.name ? "\"" : "");
            bool found = false;
            // One hit in any file is enough. The file is not compared with the row's owner, and a
            // literal inside a comment counts as well.
            for (const auto& [path, text] : sources)
                found = found || text.find(literal) != std::string::npos;
            EXPECT_TRUE(found) << layer.name << ": " << row.name;
        }
}

// A key that a store call names in the sources is in a catalogue.
TEST(StoredKeyCatalogue, EveryKeyTheSourcesStoreIsCatalogued) {
    // Plain names and the fixed parts of families are kept apart, because a call that uses a
    // family's prefix as a complete key is a mistake the lookup should catch. Names of all layers
    // are pooled, so a call is not tied to the layer it is made in.
    std::set<std::string> whole, families;
    for (const Layer& layer : Layers())
        for (const Row& row : layer.rows)
            (FixedPart(row.name) == row.name ? whole : families).insert(FixedPart(row.name));
    // Group 1 is the literal that opens the argument list and group 2 the plus sign after it, if
    // there is one. The pattern is not anchored at the front, so CryptoPrefs:: calls match as
    // well, and \s* lets the literal stand on the next line. A key passed as a constant or
    // starting with a variable is not seen. The raw string needs its own delimiter because the
    // pattern contains a bracket followed by a quote.
    const std::regex call(
        R"re((?:Prefs::(?:Get|Set|Has|Delete)\w*|ReadStoredCount|setDefault|StoreInterval)\(\s*"([^"]+)"(\s*\+)?)re");
    int calls = 0;
    // The match iterator refers to the text and to the regex without copying them. The map
    // returned by Sources() lives until the loop ends, and call is a named object, as the iterator
    // requires.
    for (const auto& [path, text] : Sources())
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            ++calls;
            const std::string key = (*m)[1];
            // A plus sign after the literal means that the code appends the variable part:
            // "level_stars_" + id is looked up among the families, "num_coins" alone among the
            // whole names.
            const bool family = (*m)[2].matched;
            EXPECT_TRUE(family ? families.count(key) > 0 : whole.count(key) > 0)
                << path << ": " << key << (family ? "…" : "");
        }
    // With a pattern that no longer matches the code's calls, the loop would check nothing and the
    // test would pass. This lower bound makes that case fail.
    EXPECT_GT(calls, 50);
}
