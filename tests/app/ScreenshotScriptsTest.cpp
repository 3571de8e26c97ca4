/*
 * Replays the scripts behind the documentation's screenshots and compares the state each one ends
 * in with a table of expected fields. The table is keyed by the script's file name without
 * extension, and the same name leads to the picture, to an optional folder of level resources and
 * to a data folder of its own. For each script the test appends a state command, feeds the copy to
 * the driver with a fixed seed and checks the fields of the last output line. A script without a
 * table entry fails the test, and so does an entry without a script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using Json = nlohmann::ordered_json;

namespace {

// The tests folder comes in as a macro from the build, so the path does not depend on the folder
// the tests are started in.
const std::filesystem::path kDocs = std::filesystem::path(TAPSTACK_TESTS_DIR) / ".." / "docs";

// The driver's balances of a new player who won `hongbao` red-envelope coins (and half as many
// ingots) from the development reward server.
Json CashBalances(int hongbao) {
    // CashBalances(3000) gives 3000 hongbao, 1500 ingot and no cash; the halving is an integer
    // division, so an odd amount would lose its remainder.
    return {{"hongbao", hongbao}, {"ingot", hongbao / 2}, {"cash", 0.0}};
}

// What the last frame of each screenshot shows, as fields of the driver's state.
const std::map<std::string, Json>& Expected() {
    // An entry names just the fields that matter for its picture; other fields of the state are
    // not compared. A popups list has to match as a whole and in order, so
    // {"Popups/SettingsPopup", "Popups/AlertPopup"} means exactly these two, settings first.
    // Json::array() is written out where no popup may be open, because empty braces would not make
    // an empty array. A new script needs an entry here under its file name.
    static const std::map<std::string, Json> expected = {
        {"advertnotice",
         {{"popups", {"Popups/NoMovesOrTimePopup"}},
          {"ad", nullptr},
          {"message", "广告未播放完成，无法获得奖励"}}},
        {"alert",
         {{"scene", "HomeScene"}, {"popups", {"Popups/SettingsPopup", "Popups/AlertPopup"}}}},
        {"blast", {{"scene", "GameScene"}, {"level", 19}, {"score", 150}}},
        {"board", {{"scene", "GameScene"}, {"popups", Json::array()}, {"score", 20}}},
        {"board_en", {{"scene", "GameScene"}, {"popups", Json::array()}, {"score", 20}}},
        {"boosteraward", {{"popups", {"Popups/BoosterAwardPopup"}}}},
        {"buycoins", {{"scene", "LevelScene"}, {"popups", {"Popups/BuyCoinsPopup"}}}},
        {"buylives", {{"scene", "LevelScene"}, {"popups", {"Popups/BuyLivesPopup"}}}},
        {"cashenvelope", {{"popups", {"Hongbao/HongbaoPopup"}}, {"ad", nullptr}}},
        {"cashguide1", {{"popups", {"Hongbao/HongbaoGuidePopup"}}, {"balances", CashBalances(0)}}},
        {"cashguide2",
         {{"popups", {"Hongbao/HongbaoGuidePopup"}}, {"balances", CashBalances(3000)}}},
        {"cashguide3",
         {{"popups", {"Hongbao/HongbaoGuidePopup"}}, {"balances", CashBalances(3000)}}},
        {"cashmarquee",
         {{"scene", "GameScene"},
          {"popups", Json::array()},
          {"marquee",
           {"恭喜玩家<color=#5c69b5>吴***</color>成功提现<color=#d93d34>200.00元</color>"}}}},
        {"cashopened", {{"popups", {"Hongbao/HongbaoPopup"}}, {"balances", CashBalances(3000)}}},
        {"cashopened_en", {{"popups", {"Hongbao/HongbaoPopup"}}, {"balances", CashBalances(3000)}}},
        {"cashoffer", {{"popups", {"Hongbao/CashHongbaoPopup"}}}},
        {"cashprogress", {{"popups", {"Hongbao/CashWithdrawalPopup"}}, {"ad", nullptr}}},
        {"continue", {{"popups", {"Popups/NoMovesOrTimePopup"}}, {"limit", 0}}},
        {"exit", {{"popups", {"Popups/ExitGamePopup"}}}},
        {"goals", {{"popups", {"Popups/LevelGoalsPopup"}}}},
        {"goalsicons", {{"popups", {"Popups/LevelGoalsPopup"}}, {"level", 51}}},
        {"guid", {{"scene", "GameScene"}, {"level", 1}, {"gameStarted", true}}},
        {"home", {{"scene", "HomeScene"}, {"popups", Json::array()}}},
        {"home_en", {{"scene", "HomeScene"}, {"popups", Json::array()}}},
        {"homesettings", {{"scene", "HomeScene"}, {"popups", {"Popups/SettingsPopup"}}}},
        {"homeabout",
         {{"scene", "HomeScene"}, {"popups", {"Popups/SettingsPopup", "Popups/AlertPopup"}}}},
        {"homeagreement", {{"scene", "HomeScene"}, {"popups", Json::array()}}},
        {"homecash", {{"scene", "HomeScene"}, {"popups", {"Hongbao/CashWithdrawalPopup"}}}},
        {"homeenvelope", {{"scene", "HomeScene"}, {"popups", {"Hongbao/HongbaoPopup"}}}},
        {"homemenu", {{"scene", "HomeScene"}, {"popups", Json::array()}}},
        {"homemenu_en", {{"scene", "HomeScene"}, {"popups", Json::array()}}},
        {"homepiggybank", {{"scene", "HomeScene"}, {"popups", {"Hongbao/PiggyBankPopup"}}}},
        {"homewithdrawal",
         {{"scene", "HomeScene"},
          {"popups", {"Hongbao/WithdrawalHongbaoPopup"}},
          {"balances", CashBalances(3000)}}},
        {"lose", {{"level", 51}, {"popups", {"Popups/LosePopup"}}}},
        {"luckyenvelope",
         {{"scene", "GameScene"}, {"popups", Json::array()}, {"floatHongbao", true}}},
        {"map", {{"scene", "LevelScene"}, {"popups", Json::array()}}},
        {"map_en", {{"scene", "LevelScene"}, {"popups", Json::array()}}},
        {"mapbeyond30", {{"scene", "LevelScene"}, {"popups", Json::array()}, {"currentLevel", 45}}},
        {"nomoves", {{"popups", {"Popups/NoMovesOrTimePopup"}}, {"limit", 0}, {"ad", nullptr}}},
        {"onlineenvelope",
         {{"scene", "GameScene"}, {"popups", Json::array()}, {"floatHongbao", false}}},
        {"piggybank", {{"popups", {"Hongbao/PiggyBankPopup"}}}},
        {"regen", {{"popups", {"Popups/RegenLevelPopup"}}}},
        {"settings", {{"popups", {"Popups/InGameSettingsPopup"}}}},
        {"shopconfirm",
         {{"popups", {"Popups/BuyCoinsPopup"}},
          {"purchase", {{"storeId", "tapstack.coins.550"}, {"price", "¥5.00"}}}}},
        {"soundoff", {{"popups", {"Popups/InGameSettingsPopup"}}}},
        {"start", {{"scene", "LevelScene"}, {"popups", {"Popups/StartGamePopup"}}}},
        {"wechat", {{"popups", Json::array()}, {"wechatLoginPending", true}}},
        {"win", {{"popups", {"Popups/WinPopup"}}, {"stars", 3}}},
        {"withdrawal", {{"popups", {"Hongbao/WithdrawalHongbaoPopup"}}}},
        {"withdrawal_en", {{"popups", {"Hongbao/WithdrawalHongbaoPopup"}}}},
        {"withdrawalrecords",
         {{"popups", {"Hongbao/WithdrawalHongbaoPopup", "Hongbao/WithdrawalRecordPopup"}}}},
        {"withdrawalrules",
         {{"popups", {"Hongbao/WithdrawalHongbaoPopup", "Hongbao/ExplainPopup"}}}},
        {"withdrawalsuccess",
         {{"popups", {"Hongbao/WithdrawalHongbaoPopup", "Hongbao/WithdrawalSuccessPopup"}}}},
    };
    // The map is a static local, built on the first call, so every call returns the same object.
    // The test relies on this when it compares an iterator from one call with end() from another.
    return expected;
}

// The scripts that play a level of their own take its resources folder.
std::string ResourcesOf(const std::string& name) {
    // A path that does not exist is simply no directory, so a script without a fixture folder gets
    // no option and plays the game's usual resources.
    const auto fixture = kDocs / "screenshots" / "fixtures" / name;
    return std::filesystem::is_directory(fixture) ? " --resources " + fixture.string() : "";
}

// The options a script names on a line "# options: …" (e.g. the embedded reward server).
std::string OptionsOf(const std::filesystem::path& script) {
    static const std::string kPrefix = "# options: ";
    std::ifstream in(script);
    // Only a line that begins with the prefix counts, and the first such line wins. "# options:
    // --server embedded" gives " --server embedded"; the leading space separates it from the
    // arguments before it.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kPrefix, 0) == 0)
            return " " + line.substr(kPrefix.size());
    return "";
}

}  // namespace

// Every screenshot script runs through the driver without an error and ends on what its
// picture shows, with the seed the pictures are taken with.
TEST(ScreenshotScripts, EachScriptEndsOnWhatItsScreenshotShows) {
    ScratchDir dir;
    // Counts the scripts that have an expectation, for the comparison with the size of the table
    // at the end.
    size_t seen = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(kDocs / "screenshots" / "scripts")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        auto it = Expected().find(name);
        // This has to stop the test, not just record a failure, because the iterator is
        // dereferenced further down.
        ASSERT_NE(it, Expected().end()) << "no expectation for the script " << name;
        ++seen;
        EXPECT_TRUE(std::filesystem::exists(kDocs / "screenshots" / (name + ".png")));
        std::ifstream in(entry.path());
        // The newline before "state" keeps the command apart from a last script line that has no
        // line end of its own. The temporary stream closes at the end of the statement, so the
        // file is complete before the driver reads it.
        std::ofstream(dir.File(name + ".txt")) << in.rdbuf() << "\nstate\n";
        // A folder per script keeps progress and settings saved by one script out of the next,
        // whatever order the directory is listed in.
        const std::filesystem::path data = dir.Path() / name;
        std::filesystem::create_directories(data);
        const auto [status, out] =
            RunProgram("script --seed 3 --data-dir " + data.string() + ResourcesOf(name) +
                           OptionsOf(entry.path()) + " < " + dir.File(name + ".txt"),
                       "2>/dev/null");
        EXPECT_EQ(status, 0);
        std::istringstream lines(out);
        Json last;
        // Every line is checked for an error on the way; after the loop, last holds the reply to
        // the appended state command.
        for (std::string line; std::getline(lines, line);) {
            last = Json::parse(line, nullptr, false);
            ASSERT_FALSE(last.is_discarded()) << line;
            EXPECT_FALSE(last.contains("error")) << line;
        }
        // A field missing from the state reads as null, so an expected nullptr, as for "ad",
        // accepts both a null member and an absent one.
        for (const auto& [key, value] : it->second.items())
            EXPECT_EQ(last.value(key, Json()), value) << key;
    }
    // Each script found has an entry of its own, so equal counts mean that no entry is left
    // without a script.
    EXPECT_EQ(seen, Expected().size()) << "a screenshot script is missing";
}
