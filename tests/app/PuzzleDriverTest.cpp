/*
 * Plays the puzzle through the script driver on a resources folder with a single small level and
 * checks the JSON it reports. A typical test loads the level, advances 2.5 s so that the goals
 * popup has closed itself, then taps or presses and reads `state`, `prefs` and `events`. Game time
 * is moved on with `advance`, so a state read straight after a tap shows the board before it
 * refills. Reading `events` also empties the list, and some tests do so just to drop the records
 * of the loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/LevelDriverRun.h"
#include "engine/World.h"
#include "support/CaseName.h"
#include "support/ScratchDir.h"
#include "ui/AnimatedButton.h"

using app::ScriptDriver;
using ui::AnimatedButton;

using Json = ScriptDriver::Json;

namespace {

// The two 1s at (0, 0) and (1, 0) give the tests a sure first move worth 20 points. No goal is set
// here, so the default of 100000 points applies, which keeps the level from being won during a
// test.
TestLevel BoardLevel() {
    TestLevel layout;
    layout.rows = {"1 1 2 2", "3 3 1 2", "R R R R"};
    layout.colors = {1, 2, 3};
    layout.limit = 10;
    return layout;
}

// Options that make the run the plain puzzle game: the cash-reward switch off from the start.
std::vector<std::string> PlainGame(const ScratchDir& dir) {
    // The stream is a temporary, so the file is closed and complete before its path is handed out.
    std::ofstream(dir.File("params.json")) << R"({"OnlineEarning":"off"})";
    return {"--online-params", dir.File("params.json")};
}

// Compares whole records: an event with one more member than `wanted` does not count as a match.
bool HasEvent(const Json& events, const Json& wanted) {
    for (const auto& e : events)
        if (e == wanted)
            return true;
    return false;
}

}  // namespace

TEST(PuzzleDriver, PlaysAMoveAndReportsTheBoard) {
    LevelDriverRun d(BoardLevel());
    EXPECT_EQ(d.Run("level 1"), (Json{{"level", 1}, {"scene", "GameScene"}}));
    // The goals popup stays for 2.4 s, so at 2.5 s it has gone and the game has started.
    d.Run("advance 2.5");
    Json s = d.Run("state");
    EXPECT_EQ(s["scene"], "GameScene");
    EXPECT_EQ(s["width"], 4);
    EXPECT_EQ(s["height"], 3);
    EXPECT_EQ(s["cells"][0], "Block1");
    EXPECT_EQ(s["limitType"], "Moves");
    EXPECT_EQ(s["limit"], 10);
    EXPECT_EQ(s["gameStarted"], true);
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["goals"][0]["goal"], "Reach 100000 points");
    // Drops the records of the loading, so that events[0] below is the first one of the tap.
    d.Run("events");

    EXPECT_EQ(d.Run("tap 0 0"), (Json{{"tapped", {0, 0}}}));
    // No time has passed since the tap: the pair is gone, the score and the limit are already
    // counted, but nothing has fallen into the gap yet. The 0.7 s further down let both cells fill
    // again.
    s = d.Run("state");
    EXPECT_EQ(s["cells"][0], nullptr);
    EXPECT_EQ(s["cells"][1], nullptr);
    EXPECT_EQ(s["score"], 20);
    EXPECT_EQ(s["limit"], 9);
    Json events = d.Run("events")["events"];
    EXPECT_EQ(events[0], (Json{{"sound", "CubePress"}}));
    d.Run("advance 0.7");
    s = d.Run("state");
    EXPECT_NE(s["cells"][0], nullptr);
    EXPECT_NE(s["cells"][1], nullptr);
}

TEST(PuzzleDriver, SameSeedSameRun) {
    const std::vector<std::string> script = {"level 1", "advance 2.5", "tap 2 0", "advance 1",
                                             "tap 0 1", "advance 6",   "state",   "events"};
    std::vector<Json> first, second;
    ScratchDir dir;
    {
        LevelDriverRun d(BoardLevel(), PlainGame(dir), "11");
        for (const auto& line : script)
            first.push_back(d.Run(line));
    }
    {
        // The first driver was destroyed at the end of its block, so the two runs never use the
        // shared game world at the same time.
        LevelDriverRun d(BoardLevel(), PlainGame(dir), "11");
        for (const auto& line : script)
            second.push_back(d.Run(line));
    }
    // The simulated SDK's device ids are new for every installation (data folder): leave the
    // SDK layer's records out and compare the game's.
    for (auto* run : {&first, &second}) {
        // The last reply of each script is that of "events", so back() is the one to filter.
        Json kept = Json::array();
        for (auto& e : run->back()["events"])
            if (!e.contains("sdk") && !e.contains("analytics"))
                kept.push_back(e);
        run->back()["events"] = kept;
    }
    EXPECT_EQ(first, second);
    // Index 6 is the reply to "state", which follows "advance 6" and therefore comes after more
    // than five seconds without a move.
    EXPECT_FALSE(first[6]["hint"].empty()) << "the hint shows after five idle seconds";
}

TEST(PuzzleDriver, BadArgumentsAreReportedAndTheDriverGoesOn) {
    LevelDriverRun d(BoardLevel());
    EXPECT_TRUE(d.Run("tap 0 0").contains("error")) << "no board yet";
    EXPECT_EQ(d.Run("level 99"), (Json{{"error", "no level 99"}}));
    EXPECT_TRUE(d.Run("level x").contains("error"));
    EXPECT_EQ(d.Run("level 1")["level"], 1);
    // Columns count from 0, so on a board 4 wide the last one is 3 and column 4 is the first
    // outside.
    EXPECT_EQ(d.Run("tap 4 0"), (Json{{"error", "cell (4, 0) is outside the 4x3 board"}}));
    EXPECT_TRUE(d.Run("tap 1").contains("error"));
    Json help = d.Run("help");
    EXPECT_EQ(help["buttons"]["Popups/WinPopup"], (Json{"Next", "Replay"}));
}

// `help` names every button that `press` reaches on the running game scene: the puzzle's and
// the cash layer's alike.
TEST(PuzzleDriver, HelpListsEveryPressableButtonOfTheGameScene) {
    LevelDriverRun d(BoardLevel());
    d.Run("level 1");
    d.Run("advance 2.5");
    const Json listed = d.Run("help")["buttons"]["GameScene"];
    // The names are collected instead of checked one by one, so a failure lists all the missing
    // buttons at once.
    std::vector<std::string> missing;
    for (const auto& root : engine::World::Get().Roots()) {
        if (!root->ActiveInHierarchy())
            continue;
        std::vector<AnimatedButton*> buttons;
        root->GetComponentsInChildren(buttons);
        // A button hidden by itself or by a parent is skipped, since only those on show must be in
        // the list.
        for (const auto* b : buttons)
            if (b->gameObject->ActiveInHierarchy() &&
                std::find(listed.begin(), listed.end(), b->gameObject->name) == listed.end())
                missing.push_back(b->gameObject->name);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    // Guards the check above, which would also pass if the scene had no buttons. These names cover
    // both the puzzle and the cash layer.
    for (const char* name : {"Settings", "Booster1", "Booster4", "Withdrawal", "PiggyBank"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
}

TEST(PuzzleDriver, WinsALevelAndStoresItsResults) {
    ScratchDir dir;
    LevelDriverRun d(LevelDriverRun::LastMoveLevel(2), PlainGame(dir));
    // The win on level 1 must replace this larger value with 2: the preference follows the level
    // just won and does not keep the highest one.
    d.Run("set-pref next_level int 20");
    d.Run("level 1");
    d.Run("advance 2.5");
    d.Run("events");
    d.Run("tap 0 0");
    d.Run("advance 1.5");
    Json s = d.Run("state");
    EXPECT_EQ(s["popups"], (Json{"Popups/WinPopup"}));
    EXPECT_EQ(s["gameFinished"], true);
    // The two blocks give 20 points. Of the thresholds 10, 20 and 40 the first two are reached, so
    // a score equal to a threshold earns its star.
    EXPECT_EQ(s["stars"], 2);
    EXPECT_EQ(s["goals"][0]["complete"], true);
    Json prefs = d.Run("prefs")["prefs"];
    EXPECT_EQ(prefs["next_level"], 2);
    EXPECT_EQ(prefs["level_stars_1"], 2);
    EXPECT_EQ(prefs["level_score_1"], 20);
    Json events = d.Run("events")["events"];
    EXPECT_TRUE(HasEvent(events, {{"log", "成功过关！"}}));
    EXPECT_TRUE(HasEvent(events, {{"log", "过关结果打点：成功"}}));
    EXPECT_TRUE(HasEvent(events, {{"popup", "Popups/WinPopup"}, {"open", true}}));
    EXPECT_EQ(d.Run("press Replay")["taken"], true);
    // Well short of the 2.4 s after which the goals popup closes itself, so it is still open for
    // the check.
    d.Run("advance 0.3");
    EXPECT_EQ(d.Run("state")["popups"], (Json{"Popups/LevelGoalsPopup"}));
}

TEST(PuzzleDriver, LosesALevelAndContinuesAfterTheVideo) {
    // The single move takes two blocks and the goal is three, so the level ends with no moves left
    // and the goal missed.
    LevelDriverRun d(LevelDriverRun::LastMoveLevel(3));
    d.Run("level 1");
    d.Run("set-pref num_coins int 250");
    d.Run("advance 2.5");
    d.Run("tap 0 0");
    d.Run("advance 1.5");
    Json s = d.Run("state");
    EXPECT_EQ(s["popups"], (Json{"Popups/NoMovesOrTimePopup"}));
    EXPECT_EQ(s["limit"], 0);
    Json events = d.Run("events")["events"];
    EXPECT_TRUE(HasEvent(events, {{"log", "过关结果打点：失败"}}));
    d.Run("press Play");
    d.Run("advance 0.2");
    s = d.Run("state");
    EXPECT_NE(s["ad"], nullptr) << "the continue plays a rewarded video";
    EXPECT_EQ(s["coins"], 250) << "nothing is granted before the video has been watched";
    EXPECT_EQ(s["popups"], (Json{"Popups/NoMovesOrTimePopup"}));
    d.Run("ad finish");
    d.Run("advance 0.3");
    s = d.Run("state");
    EXPECT_EQ(s["popups"], Json::array());
    // Finishing the video turns the limit from 0 to 5 and takes 100 of the 250 coins. The check
    // before it shows that neither the price nor the popup is touched while the video still runs.
    EXPECT_EQ(s["limit"], 5);
    EXPECT_EQ(s["coins"], 150);
    EXPECT_EQ(s["gameFinished"], false);
    d.Run("tap 2 0");
    EXPECT_EQ(d.Run("state")["limit"], 5) << "a lone block costs no move";
}

TEST(PuzzleDriver, AMalformedLevelNamesItsFileAndMember) {
    LevelDriverRun d(BoardLevel());
    // Written after the driver was built, which works because the level's file is read when `level
    // 2` asks for it.
    d.Resources().Write("Levels/2", R"({"id": 2, "width": 1, "height": 1, "tiles": [
        {"$type": "Brickfall.Game.Common.BlockTile", "type": "Block9"}]})");
    const Json reply = d.Run("level 2");
    // Must stop the test, not just note a failure: `reply` is const, and reading a missing member
    // of a const JSON object is undefined.
    ASSERT_TRUE(reply.contains("error"));
    const std::string message = reply["error"];
    EXPECT_NE(message.find("Levels/2"), std::string::npos) << message;
    EXPECT_NE(message.find("tiles[0]"), std::string::npos) << message;
    EXPECT_EQ(d.Run("level 1")["scene"], "GameScene") << "the driver goes on";
}

TEST(PuzzleDriver, PlacesAnOwnedBoosterThroughItsButton) {
    LevelDriverRun d(BoardLevel());
    // The preference counts boosters from 0 and the buttons from 1, so this one belongs to
    // "Booster1". The state lists it under "0" as well.
    d.Run("set-pref num_boosters_0 int 1");
    d.Run("level 1");
    d.Run("advance 2.5");
    EXPECT_EQ(d.Run("press Booster1")["taken"], true);
    d.Run("advance 0.5");
    Json s = d.Run("state");
    EXPECT_EQ(s["boosterMode"], true);
    // In booster mode a tap places the booster instead of making a move: it uses up the one owned
    // and leaves the limit at 10.
    d.Run("tap 1 2");
    s = d.Run("state");
    EXPECT_EQ(s["boosterMode"], false);
    // Cells are listed row by row, so (1, 2) on the board 4 wide is 1 + 2 * 4 = 9.
    EXPECT_EQ(s["cells"][1 + 2 * 4], "HorizontalBomb");
    EXPECT_EQ(s["boosters"]["0"], 0);
    EXPECT_EQ(s["limit"], 10);
    // Now the tap sets the bomb off and costs a move. Row 2 covers the indexes 8 to 11, and its
    // two ends are checked to show that the whole width was hit.
    d.Run("tap 1 2");
    s = d.Run("state");
    EXPECT_EQ(s["limit"], 9);
    EXPECT_EQ(s["cells"][8], nullptr) << "the bomb cleared its row";
    EXPECT_EQ(s["cells"][11], nullptr);
    Json events = d.Run("events")["events"];
    EXPECT_TRUE(HasEvent(events, {{"sound", "Bomb"}}));
}

TEST(PuzzleDriver, LoseOpensTheLosePopupWithTheLevelAndScore) {
    LevelDriverRun d(BoardLevel());
    EXPECT_EQ(d.Run("lose"), (Json{{"error", "no board here; load one with level N"}}));
    // There is no board here either, yet the answer is the usage line: the arguments are checked
    // before the board.
    EXPECT_EQ(d.Run("lose now"), (Json{{"error", "usage: lose"}}));
    // Set to a known number, so that the 4 read after the loss shows exactly one life taken.
    d.Run("set-pref num_lives int 5");
    d.Run("level 1");
    d.Run("advance 2.5");
    d.Run("tap 0 0");
    d.Run("advance 1");
    EXPECT_EQ(d.Run("lose"), (Json{{"lost", 1}}));
    Json s = d.Run("state");
    EXPECT_EQ(s["popups"], (Json{"Popups/LosePopup"}));
    EXPECT_EQ(s["score"], 20);
    EXPECT_EQ(d.Run("prefs")["prefs"]["num_lives"], 4) << "losing costs a life";
    Json help = d.Run("help");
    EXPECT_NE(std::find(help["commands"].begin(), help["commands"].end(), "lose"),
              help["commands"].end());
    EXPECT_EQ(d.Run("press Replay")["taken"], true);
    d.Run("advance 0.3");
    EXPECT_EQ(d.Run("state")["popups"], (Json{"Popups/LevelGoalsPopup"}));
}

namespace {

// A popup that closes itself while another one was opened above it: afterwards only the upper
// one is open and its buttons work.
struct SelfClosingUnderCase {
    const char* name;
    TestLevel layout;
    // Run after "level 1", with no wait in between, so its first line meets the goals popup still
    // open.
    std::vector<std::string> script;
    std::string left;    // the popup left open
    std::string button;  // a button of it that must take the press
};

TestLevel NoMatchTimeLevel() {
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    layout.colors = {1, 2, 3, 4};
    layout.limitType = "Time";
    layout.limit = 6;
    return layout;
}

// GoogleTest finds this by its name and argument type and prints the case's name in messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const SelfClosingUnderCase& c, std::ostream* os) {
    *os << c.name;
}

class SelfClosingPopupUnderAnother : public testing::TestWithParam<SelfClosingUnderCase> {};

}  // namespace

TEST_P(SelfClosingPopupUnderAnother, LeavesTheUpperOneWorking) {
    const auto& c = GetParam();
    LevelDriverRun d(c.layout);
    d.Run("level 1");
    for (const auto& line : c.script)
        d.Run(line);
    // Exactly one entry shows both halves: the lower popup is gone and the upper one was not
    // closed in its place.
    EXPECT_EQ(d.Run("state")["popups"], Json::array({c.left}));
    EXPECT_EQ(d.Run("press " + c.button)["taken"], true);
    // Long enough for the level to start again, and short enough that its goals popup, which stays
    // for 2.4 s, is still open.
    d.Run("advance 1");
    EXPECT_EQ(d.Run("state")["popups"], Json::array({"Popups/LevelGoalsPopup"}))
        << "the button restarted the level";
}

INSTANTIATE_TEST_SUITE_P(
    PuzzleDriver, SelfClosingPopupUnderAnother,
    testing::Values(
        // The goals popup closes itself (2.4 s) under the lose popup.
        SelfClosingUnderCase{
            "GoalsUnderLose", BoardLevel(), {"lose", "advance 3"}, "Popups/LosePopup", "Replay"},
        // No group: the hint at 7.4 s opens the reshuffle popup (3 s); the clock runs out at
        // 8.4 s and the out-of-time popup opens above it at 9.15 s.
        SelfClosingUnderCase{"ReshuffleUnderOutOfTime",
                             NoMatchTimeLevel(),
                             {"advance 11"},
                             "Popups/NoMovesOrTimePopup",
                             "Exit"}),
    CaseName());
