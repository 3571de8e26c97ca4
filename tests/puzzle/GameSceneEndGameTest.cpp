/*
 * Drives levels to their end and checks what is decided, stored and shown there: win or loss,
 * stars and scores, the clock, penalties, leftover moves and the end popups. A tap starts a
 * settle, the settle runs the end test that sets gameFinished, and the popup opens 0.75 s later,
 * so the lengths passed to Run select which of these stages a check sees. Progress, coins and
 * lives are read from engine::Prefs, which the scene writes and the tests preset. Many tests share
 * OneMoveLevel, whose goal amount decides between win and loss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "BoardHarness.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "puzzle/hud/GameUi.h"
#include "puzzle/hud/GoalUiElement.h"
#include "puzzle/popups/NoMovesOrTimePopup.h"
#include "puzzle/popups/WinPopup.h"

using engine::Prefs;
using nlohmann::json;
using puzzle::GameScene;

namespace {

// Looks for an exact log line among the recorded events. Events of other kinds have no "log" key,
// and nlohmann's operator[] on a const object requires the key to exist, so contains comes first.
bool Logged(const std::vector<nlohmann::ordered_json>& events, const std::string& line) {
    return std::any_of(events.begin(), events.end(),
                       [&](const auto& e) { return e.contains("log") && e["log"] == line; });
}

// The one move takes the two Block1 for 20 points, which reaches score2 and misses score3: two
// stars. A goal of 2 is met by it and a goal of 5 is not, and new blocks of colour 6 cannot add to
// the count.
TestLevel OneMoveLevel(int goalAmount) {
    TestLevel layout;
    layout.rows = {"1 1 2", "3 4 5"};
    layout.colors = {6};
    layout.limit = 1;
    layout.goals = json::array({TestLevel::CollectGoal("Block1", goalAmount)});
    layout.score1 = 10;
    layout.score2 = 20;
    layout.score3 = 30;
    return layout;
}

}  // namespace

// Walks through a win stage by stage: end test, popup, stored results, then Replay back to the
// goals popup of a fresh play.
TEST(GameSceneEndGame, LastMoveThatCompletesTheGoalsWinsAndStoresProgress) {
    BoardHarness h;
    Prefs::SetInt("next_level", 20);
    GameScene& s = h.Start(OneMoveLevel(2), 7);
    h.Events();
    h.Tap(0, 0);
    // Long enough for the settle and its end test, but short of the popup's delay.
    h.Run(0.6);
    EXPECT_TRUE(s.gameFinished);
    // A win stores the played level plus one, 7 + 1 = 8, in place of the 20 set above.
    EXPECT_EQ(Prefs::GetInt("next_level"), 8);
    EXPECT_TRUE(s.OpenPopupPaths().empty()) << "the win popup waits 0.75 s";
    h.Run(0.8);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/WinPopup"});
    const auto events = h.Events();
    EXPECT_TRUE(Logged(events, "成功过关！"));
    EXPECT_TRUE(Logged(events, "过关结果打点：成功"));
    EXPECT_EQ(Prefs::GetInt("level_stars_7"), 2);
    EXPECT_EQ(Prefs::GetInt("level_score_7"), 20);
    EXPECT_EQ(Prefs::GetInt("vantro_successNumber"), 1);
    auto* win = s.TopPopup()->GetComponent<puzzle::WinPopup>();
    EXPECT_EQ(win->shownStars, 2);
    EXPECT_EQ(win->levelText->text, engine::Texts::Format("level.title", {"7"}));
    EXPECT_EQ(win->scoreText->text, "20");
    EXPECT_NE(engine::World::Get().FindByName("Panel_white"), nullptr);
    h.Tap(2, 0);
    EXPECT_EQ(h.Cell(2, 0), "Block2") << "no taps after the end";

    // Replay has to undo what the win left behind: the white panel goes, gameFinished is cleared
    // and the score returns to 0.
    h.PressPopupButton("Replay");
    h.Run(0.2);
    EXPECT_EQ(engine::World::Get().FindByName("Panel_white"), nullptr);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/LevelGoalsPopup"});
    EXPECT_FALSE(s.gameFinished);
    EXPECT_EQ(s.gameState.score, 0);
}

// Stars and score are stored under the level's number and replaced by a better result alone: with
// 3 stars and 50 points stored, a play worth 2 and 20 changes nothing, while 1 and 10 become 2 and
// 20.
TEST(GameSceneEndGame, StoredStarsAndScoresAreNeverLowered) {
    struct Case {
        int oldStars, oldScore, goalAmount;
        int stars, score;
    };
    // The move scores 20 (two stars at score2 = 20).
    for (const Case& c : {Case{0, 0, 2, 2, 20}, Case{3, 50, 2, 3, 50}, Case{1, 10, 2, 2, 20},
                          Case{2, 20, 2, 2, 20}}) {
        BoardHarness h;
        Prefs::SetInt("level_stars_1", c.oldStars);
        Prefs::SetInt("level_score_1", c.oldScore);
        h.Start(OneMoveLevel(c.goalAmount));
        h.Tap(0, 0);
        // Covers the settle of about 0.6 s and the 0.75 s wait, so the win popup is open and its
        // results are stored.
        h.Run(1.5);
        EXPECT_EQ(Prefs::GetInt("level_stars_1"), c.stars) << c.oldStars;
        EXPECT_EQ(Prefs::GetInt("level_score_1"), c.score) << c.oldScore;
    }
}

// The move scores 20 in every case and the thresholds move around it. Reaching a threshold exactly
// earns its star: 20 against 20, 40, 50 gives one star, against 5, 10, 20 three. A win below
// score1 still opens the popup, with no star.
TEST(GameSceneEndGame, WinStarsFollowTheThresholds) {
    struct Case {
        int score1, score2, score3, stored, shown;
    };
    for (const Case& c : {Case{30, 40, 50, 0, 0}, Case{20, 40, 50, 1, 1}, Case{5, 20, 50, 2, 2},
                          Case{5, 10, 20, 3, 3}}) {
        BoardHarness h;
        TestLevel layout = OneMoveLevel(2);
        layout.score1 = c.score1;
        layout.score2 = c.score2;
        layout.score3 = c.score3;
        GameScene& s = h.Start(layout);
        h.Tap(0, 0);
        h.Run(1.5);
        ASSERT_NE(s.TopPopup(), nullptr);
        EXPECT_EQ(s.TopPopup()->GetComponent<puzzle::WinPopup>()->shownStars, c.shown);
        EXPECT_EQ(Prefs::GetInt("level_stars_1"), c.stored);
    }
}

TEST(GameSceneEndGame, OutOfMovesOffersAContinueThatNeedsAWatchedVideo) {
    // One amount covers the cost of 100 and the other does not; the outcome must be the same, as
    // the coins are neither needed nor taken without the video.
    for (int coins : {300, 50}) {
        BoardHarness h;
        GameScene& s = h.Start(OneMoveLevel(5));
        Prefs::SetInt("num_coins", coins);
        // Takes the events of the start, so the failure line found later was logged by this loss.
        h.Events();
        h.Tap(0, 0);
        h.Run(0.6);
        EXPECT_TRUE(s.gameFinished);
        EXPECT_TRUE(s.OpenPopupPaths().empty());
        h.Run(0.8);
        ASSERT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/NoMovesOrTimePopup"});
        EXPECT_TRUE(Logged(h.Events(), "过关结果打点：失败"));
        auto* popup = s.TopPopup()->GetComponent<puzzle::NoMovesOrTimePopup>();
        EXPECT_EQ(popup->titleText->text, "你没有步数了！");
        EXPECT_EQ(popup->subtitleText->text, engine::Texts::Format("nomoves.subtitle", {"5"}));
        EXPECT_EQ(popup->extraMovesText->text, "+5");
        EXPECT_EQ(popup->costText->text, "100");
        EXPECT_FALSE(popup->timeGroup->ActiveSelf());
        // No advert can be shown here (no SDK): without a watched video nothing is granted.
        // The watched case runs through the driver with the simulated SDK.
        h.PressPopupButton("Play");
        h.Run(0.5);
        EXPECT_EQ(Prefs::GetInt("num_coins"), coins);
        EXPECT_TRUE(s.gameFinished);
        EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/NoMovesOrTimePopup"});
    }
}

// The life count is read before the tap and must be the same after Exit; the test of the lose
// popup further down shows the path that does take one.
TEST(GameSceneEndGame, ExitFromTheOutOfMovesPopupRestartsWithoutTakingALife) {
    BoardHarness h;
    GameScene& s = h.Start(OneMoveLevel(5));
    const int lives = Prefs::GetInt("num_lives");
    h.Tap(0, 0);
    h.Run(1.5);
    h.PressPopupButton("Exit");
    h.Run(0.1);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/LevelGoalsPopup"});
    EXPECT_EQ(Prefs::GetInt("num_lives"), lives);
    // Lets the goals popup close by itself, after which the fresh play has its full limit of one
    // move again.
    h.Run(2.5);
    EXPECT_EQ(s.currentLimit, 1);
}

TEST(GameSceneEndGame, TimeLevelShowsTheClockAndEndsAfterItsSeconds) {
    BoardHarness h;
    TestLevel layout = OneMoveLevel(5);
    layout.limitType = "Time";
    layout.limit = 60;
    // Load leaves the goals popup open, unlike Start, so the moment at which the clock begins can
    // be timed here.
    GameScene& s = h.Load(layout);
    h.Run(2.4 + 0.05);
    ASSERT_TRUE(s.gameStarted);
    // The first second is taken as soon as the level starts: 60 already reads 59.
    EXPECT_EQ(s.gameUi->limitText->text, "00:59");
    // 59 more steps bring the clock to 0, and the level is still running then; the end comes with
    // the following second, 60 s after the start.
    h.Run(59.0);
    EXPECT_FALSE(s.gameFinished);
    h.Run(1.0);
    EXPECT_TRUE(s.gameFinished);
    h.Run(0.8);
    ASSERT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/NoMovesOrTimePopup"});
    auto* popup = s.TopPopup()->GetComponent<puzzle::NoMovesOrTimePopup>();
    EXPECT_EQ(popup->titleText->text, engine::Texts::Get("notime.title"));
    EXPECT_EQ(popup->subtitleText->text, engine::Texts::Format("notime.subtitle", {"15"}));
    EXPECT_EQ(popup->costText->text, "80");
    EXPECT_FALSE(popup->movesGroup->ActiveSelf());
    const int coins = Prefs::GetInt("num_coins");
    h.PressPopupButton("Play");
    EXPECT_EQ(Prefs::GetInt("num_coins"), coins);
    EXPECT_TRUE(s.gameFinished) << "no time is granted without a watched video";
}

// Minutes are taken modulo 60 and hours are not shown: 3725 s is 1 h 2 min 5 s and reads 02:05.
TEST(GameSceneEndGame, LimitTextShowsMinutesAndSecondsParts) {
    BoardHarness h;
    TestLevel layout = OneMoveLevel(5);
    layout.limitType = "Time";
    GameScene& s = h.Load(layout);
    for (auto [seconds, text] : {std::pair{75, "01:15"}, std::pair{3725, "02:05"},
                                 std::pair{0, "00:00"}, std::pair{59, "00:59"}}) {
        // Set directly, so the formatting is tested without waiting for the clock.
        s.currentLimit = seconds;
        s.UpdateLimitText();
        EXPECT_EQ(s.gameUi->limitText->text, text);
    }
}

// The penalty of 5 is paid one second of limit at a time: 29 at once, 28 after 0.1 s, then 27, 26
// and 25 by 0.4 s. The ordinary clock takes no step meanwhile and resumes afterwards, reaching 24
// a second later.
TEST(GameSceneEndGame, PenaltyRunsTheClockDownInTenthsAndThenCountsOn) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    layout.limitType = "Time";
    layout.limit = 31;
    layout.penalty = 5;
    GameScene& s = h.Start(layout);
    // Fixes the starting number, since the clock has already taken a step by the time Start
    // returns.
    s.currentLimit = 30;
    h.Tap(0, 0);
    EXPECT_EQ(s.currentLimit, 29);
    h.Tap(1, 1);  // a second wrong tap adds nothing
    h.Run(0.1);
    EXPECT_EQ(s.currentLimit, 28);
    h.Run(0.3);
    EXPECT_EQ(s.currentLimit, 25);
    EXPECT_FALSE(s.applyingPenalty);
    h.Run(1.0);
    EXPECT_EQ(s.currentLimit, 24);
}

// A move taken while a moves level's penalty counts down, at any step of it: the count-down
// stops at its target (the move within it) or one below (the move after its last step), never
// running on to 0.
TEST(GameSceneEndGame, AMoveDuringThePenaltyStopsItsCountDownAtItsTarget) {
    struct Case {
        double tapAfter;
        int limitAfter;
    };
    // The steps fall at 0, 0.1, 0.2, 0.3 and 0.4 s. A move at 0.05 s or 0.25 s lowers a number
    // that is still on its way to 15, so the count-down has one step less to go and ends at 15. At
    // 0.45 s the 15 is already reached and the move makes it 14.
    for (const Case c : {Case{0.05, 15}, Case{0.25, 15}, Case{0.45, 14}}) {
        SCOPED_TRACE(c.tapAfter);
        BoardHarness h;
        TestLevel layout;
        layout.rows = {"1 2 3 3", "4 5 6 1"};
        layout.colors = {6};
        layout.limit = 20;
        layout.penalty = 5;
        GameScene& s = h.Start(layout);
        h.Tap(0, 0);  // lone block: 20 counts down to 15 in steps of 0.1 s
        h.Run(c.tapAfter);
        h.Tap(2, 0);  // the group of two Block3
        // At 0.1 s a step this leaves time for some thirty steps, so a count-down that missed its
        // target would show.
        h.Run(3.0);
        EXPECT_EQ(s.currentLimit, c.limitAfter);
        EXPECT_FALSE(s.applyingPenalty);
    }
}

// A penalty of 3 on 2 moves stops at 0 instead of going to -1. The end test belongs to the settle
// of a move, so the level goes on until the next group is taken.
TEST(GameSceneEndGame, PenaltyToZeroMovesDoesNotEndTheLevelByItself) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2 1 1", "3 4 5 6"};
    layout.colors = {6};
    layout.limit = 2;
    layout.penalty = 3;
    GameScene& s = h.Start(layout);
    h.Tap(0, 0);
    h.Run(0.5);
    EXPECT_EQ(s.currentLimit, 0);
    EXPECT_FALSE(s.gameFinished);
    h.Tap(2, 0);
    EXPECT_EQ(h.Cell(2, 0), "") << "a move is still taken at 0";
    h.Run(0.7);
    EXPECT_TRUE(s.gameFinished);
}

// One of four moves is used and the goal is met, so three moves remain: each becomes a dynamite
// with its own BoosterAward sound, and the win popup waits until they have gone off.
TEST(GameSceneEndGame, RemainingMovesBecomeBoostersThatGoOffOneByOne) {
    BoardHarness h;
    TestLevel layout = OneMoveLevel(2);
    layout.limit = 4;
    layout.awardBoosters = true;
    layout.awardedBoosterType = "Dynamite";
    GameScene& s = h.Start(layout);
    h.Sounds();
    h.Tap(0, 0);
    // The settle, a further second, and a margin: the award popup is open and the boosters are
    // still to come.
    h.Run(0.6 + 1.0 + 0.1);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/BoosterAwardPopup"});
    h.Run(1.5);
    EXPECT_TRUE(s.currentlyAwardingBoosters);
    h.Run(0.8);
    EXPECT_EQ(s.currentLimit, 0);
    const auto sounds = h.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "BoosterAward"), 3);
    h.Run(4.0);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/WinPopup"});
    // The win may not open over boosters that have yet to go off, so none may be left on the
    // board.
    EXPECT_TRUE(std::none_of(s.tileEntities.begin(), s.tileEntities.end(),
                             [&](auto* o) { return s.IsBoosterBlock(o); }));
    EXPECT_EQ(Prefs::GetInt("next_level"), 2);
}

// After the move, 8 are left but the row has two cells that can take a booster. Awarding has to
// stop when no free cell is found, and the win still follows.
TEST(GameSceneEndGame, AwardOnABoardWithoutFreeCellsDropsTheRemainingMoves) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 1 E"};
    layout.colors = {6};
    layout.limit = 9;
    layout.goals = json::array({TestLevel::CollectGoal("Block1", 2)});
    layout.awardBoosters = true;
    GameScene& s = h.Start(layout);
    h.Tap(0, 0);
    h.Run(0.6 + 2.5 + 1.0);
    EXPECT_EQ(s.currentLimit, 8 - 2) << "two free cells took two moves, the rest are dropped";
    h.Run(3.0);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/WinPopup"});
}

// Both flags are preset to the opposite of the expected values, so leaving them untouched would
// fail.
TEST(GameSceneEndGame, QuittingStoresTheReleasedCashFlags) {
    BoardHarness h;
    Prefs::SetInt("CanICheckEndGame", 0);
    Prefs::SetInt("CanIPopupSomeHOngbao", 1);
    h.Start(OneMoveLevel(2));
    h.App().Quit();
    EXPECT_EQ(Prefs::GetInt("CanICheckEndGame"), 1);
    EXPECT_EQ(Prefs::GetInt("CanIPopupSomeHOngbao"), 0);
}

TEST(GameSceneEndGame, TheLosePopupTakesALifeAndShowsLevelScoreAndCrossedGoals) {
    BoardHarness h;
    GameScene& s = h.Start(OneMoveLevel(5), 3);
    const int lives = Prefs::GetInt("num_lives");
    h.Tap(0, 0);
    // Opened directly, before the settle has run the end test, so the popup shows the state right
    // after the move: 20 points and 2 of 5 blocks.
    s.OpenLosePopup();
    h.Run(0.05);
    EXPECT_EQ(Prefs::GetInt("num_lives"), lives - 1);
    ASSERT_EQ(s.OpenPopupPaths().back(), "Popups/LosePopup");
    auto* lose = s.TopPopup()->GetComponent<puzzle::EndGamePopup>();
    EXPECT_EQ(lose->levelText->text, engine::Texts::Format("level.title", {"3"}));
    EXPECT_EQ(lose->scoreText->text, "20");
    auto* goal = lose->goalGroup->Child(0)->GetComponent<puzzle::GoalUiElement>();
    EXPECT_FALSE(goal->isCompleted);
    EXPECT_TRUE(goal->crossImage->ActiveSelf());
}

// The end popups list each goal with its icon and its count, collected of the amount, beside
// the tick or cross.
TEST(GameSceneEndGame, TheEndPopupsShowEachGoalsIconAndCount) {
    for (const auto& [amount, popup, count] :
         {std::tuple{5, "Popups/LosePopup", "2/5"}, std::tuple{2, "Popups/WinPopup", "2/2"}}) {
        SCOPED_TRACE(popup);
        BoardHarness h;
        GameScene& s = h.Start(OneMoveLevel(amount), 3);
        h.Tap(0, 0);
        // The loss is opened by hand and needs one short step; the win comes through the normal
        // end of the level and needs the settle and the popup's delay.
        if (amount == 5)
            s.OpenLosePopup();
        h.Run(amount == 5 ? 0.05 : 1.5);
        ASSERT_EQ(s.OpenPopupPaths().back(), popup);
        // EndGamePopup is the type under which both the win and the lose popup are found, so the
        // same checks serve both.
        auto* end = s.TopPopup()->GetComponent<puzzle::EndGamePopup>();
        auto* goal = end->goalGroup->Child(0)->GetComponent<puzzle::GoalUiElement>();
        EXPECT_EQ(goal->image->sprite, "Game/Block1");
        EXPECT_TRUE(goal->amountText->gameObject->ActiveSelf());
        EXPECT_EQ(goal->amountText->text, count);
        EXPECT_TRUE((amount == 2 ? goal->tickImage : goal->crossImage)->ActiveSelf());
    }
    // The collected number is held between 0 and the goal's amount, so blocks beyond the goal do
    // not show as 9/5.
    EXPECT_EQ(puzzle::EndGamePopup::CountText(9, 5), "5/5");
    EXPECT_EQ(puzzle::EndGamePopup::CountText(-1, 5), "0/5");
}

// The text counts down to the next multiple of three wins, with a win just shown already included:
// 0 before and a win makes 1, so 2 to go; 2 before and a win makes 3, which gives the booster. A
// loss adds nothing: 2 stays 1 short, and 3 has a full round of 3 ahead.
TEST(GameSceneEndGame, EndPopupsShowTheLevelsRewardTheBoosterOrTheWinsToTheNextOne) {
    struct Case {
        int winsBefore;
        bool won;
        std::string text;
        bool booster;
    };
    for (const Case& c :
         {Case{0, true, "再过 2 关得道具", false}, Case{1, true, "再过 1 关得道具", false},
          Case{2, true, "道具 ×1", true}, Case{2, false, "再过 1 关得道具", false},
          Case{3, false, "再过 3 关得道具", false}}) {
        BoardHarness h;
        GameScene& s = h.Start(OneMoveLevel(5), 3);
        Prefs::SetInt("vantro_successNumber", c.winsBefore);
        if (c.won)
            s.OpenWinPopup();
        else
            s.OpenLosePopup();
        h.Run(0.05);
        auto* popup = s.TopPopup()->GetComponent<puzzle::EndGamePopup>();
        ASSERT_NE(popup->rewardText, nullptr);
        EXPECT_EQ(popup->rewardText->text, c.text) << c.winsBefore << c.won;
        // Any sprite other than the gift means that the icon shows the booster won, which must
        // agree with the text.
        EXPECT_EQ(popup->rewardIcon->sprite != puzzle::EndGamePopup::kGiftSprite, c.booster)
            << c.winsBefore << c.won;
    }
}
