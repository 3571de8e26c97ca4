#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "engine/CanvasGroup.h"
#include "engine/Prefs.h"
#include "support/CaseName.h"

using engine::Prefs;
using nlohmann::json;
using puzzle::GameScene;
using Paths = std::vector<std::string>;

// How a level ends: once, on a settled board, only while it runs, and without leaving the
// booster overlay behind for the next play.

namespace {

// Two collectables in column 0 above a group in the bottom row: the tap on the group lets both
// fall, and the settles collect them one after the other.
TestLevel TwoCollectablesInAColumn(int limit) {
    TestLevel layout;
    layout.rows = {"C 2 3", "C 4 5", "1 1 6"};
    layout.colors = {6};
    layout.limit = limit;
    layout.goals = json::array({TestLevel::CollectGoal("Collectable", 2)});
    return layout;
}

struct CollectCase {
    const char* name;
    TestLevel layout;
    Paths popups;  // open 3 s after the tap
};

void PrintTo(const CollectCase& c, std::ostream* os) {
    *os << c.name;
}

class CollectablesOfTheLastMove : public testing::TestWithParam<CollectCase> {};

}  // namespace

TEST_P(CollectablesOfTheLastMove, AreCollectedBeforeTheEndTest) {
    const CollectCase& c = GetParam();
    BoardHarness h;
    GameScene& s = h.Start(c.layout);
    h.Tap(0, 2);
    h.Run(3.0);
    EXPECT_EQ(s.gameState.CollectedBlocks(puzzle::BlockType::Collectable), 2);
    EXPECT_EQ(s.OpenPopupPaths(), c.popups);
}

INSTANTIATE_TEST_SUITE_P(
    GameSceneLevelEnd, CollectablesOfTheLastMove,
    testing::Values(CollectCase{"LastMoveWins", TwoCollectablesInAColumn(1), {"Popups/WinPopup"}},
                    CollectCase{
                        "MovesToSpareWins", TwoCollectablesInAColumn(3), {"Popups/WinPopup"}}),
    CaseName());

namespace {

struct DecidedCase {
    const char* name;
    TestLevel layout;
    double tapAfter;  // after the deciding tap on (0, 2)
    int limitAfter;
};

void PrintTo(const DecidedCase& c, std::ostream* os) {
    *os << c.name;
}

class ADecidedLevel : public testing::TestWithParam<DecidedCase> {};

}  // namespace

// Once the goals are complete, or the last move is taken and its settle will end the level, a
// tap on any group of the board takes no move and leaves the board as it is.
TEST_P(ADecidedLevel, TakesNoMoreTaps) {
    const DecidedCase& c = GetParam();
    BoardHarness h;
    GameScene& s = h.Start(c.layout);
    h.Tap(0, 2);
    h.Run(c.tapAfter);
    // The top row holds new blocks of one colour: every tap there is on a group.
    const auto rows = h.Rows();
    for (int x = 0; x < 3; ++x)
        h.Tap(x, 0);
    EXPECT_EQ(h.Rows(), rows);
    EXPECT_EQ(s.currentLimit, c.limitAfter);
    h.Run(3.0);
    EXPECT_EQ(s.currentLimit, c.limitAfter);
    EXPECT_EQ(s.OpenPopupPaths().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    GameSceneLevelEnd, ADecidedLevel,
    testing::Values(
        // The second collectable completes the goals; the end test waits for the next settle.
        DecidedCase{"GoalsCompleteBeforeTheEndTest", TwoCollectablesInAColumn(5), 1.35, 4},
        // The last move is taken; its settle runs the end test.
        DecidedCase{"LastMoveTakenBeforeItsSettle", TwoCollectablesInAColumn(1), 0.45, 0}),
    CaseName());

namespace {

// A time level of 20 s with a penalty of 9 s whose group of two Block1 completes its goal.
TestLevel PenaltyTimeLevel() {
    TestLevel layout;
    layout.rows = {"1 1 2", "3 4 5"};
    layout.colors = {6};
    layout.limitType = "Time";
    layout.limit = 20;
    layout.penalty = 9;
    layout.goals = json::array({TestLevel::CollectGoal("Block1", 2)});
    return layout;
}

// A moves level whose only move loses it.
TestLevel OneMoveLosingLevel() {
    TestLevel layout;
    layout.rows = {"1 1 2", "3 4 5"};
    layout.colors = {6};
    layout.limit = 1;
    layout.goals = json::array({TestLevel::CollectGoal("Block1", 5)});
    return layout;
}

struct EndOnceCase {
    const char* name;
    TestLevel layout;
    // Played on the started level; then 30 s run.
    std::function<void(BoardHarness&, GameScene&)> play;
    Paths popups;         // open at the end
    int limitAfterwards;  // currentLimit at the end
};

void PrintTo(const EndOnceCase& c, std::ostream* os) {
    *os << c.name;
}

class NothingEndsALevelTwice : public testing::TestWithParam<EndOnceCase> {};

}  // namespace

TEST_P(NothingEndsALevelTwice, AndTheClockStopsAtTheEnd) {
    const EndOnceCase& c = GetParam();
    BoardHarness h;
    GameScene& s = h.Start(c.layout);
    c.play(h, s);
    h.Run(30.0);
    EXPECT_EQ(s.OpenPopupPaths(), c.popups);
    EXPECT_EQ(s.currentLimit, c.limitAfterwards);
}

INSTANTIATE_TEST_SUITE_P(
    GameSceneLevelEnd, NothingEndsALevelTwice,
    testing::Values(
        // The win comes while the penalty runs the clock down: the penalty stops with the level
        // and does not start the clock again behind the win popup.
        EndOnceCase{"PenaltyDuringTheWiningSettle",
                    PenaltyTimeLevel(),
                    [](BoardHarness& h, GameScene&) {
                        h.Tap(2, 0);  // lone block: the penalty starts (0.1 s a second)
                        h.Tap(0, 0);  // the group completes the goal
                        h.Run(0.6);
                    },
                    {"Popups/WinPopup"},
                    12},
        // A restart while the win popup is still due: the fresh play opens no win popup.
        EndOnceCase{"RestartBeforeTheWinPopup",
                    PenaltyTimeLevel(),
                    [](BoardHarness& h, GameScene& s) {
                        h.Tap(0, 0);
                        h.Run(0.7);
                        ASSERT_TRUE(s.gameFinished);
                        s.RestartGame();
                        h.Run(2.5);  // the goals popup of the fresh play closes
                        h.Run(10.0);
                        // 20 s less one step at once and one a second.
                        ASSERT_EQ(s.currentLimit, 20 - 11) << "one clock runs";
                    },
                    {"Popups/NoMovesOrTimePopup"},
                    0},
        // A restart while a penalty runs the clock down: the fresh play has one clock.
        EndOnceCase{"RestartDuringAPenalty",
                    PenaltyTimeLevel(),
                    [](BoardHarness& h, GameScene& s) {
                        h.Tap(2, 0);
                        h.Run(0.2);
                        s.RestartGame();
                        h.Run(2.5);
                        h.Run(10.0);
                        // 20 s less one step at once and one a second.
                        ASSERT_EQ(s.currentLimit, 20 - 11) << "one clock runs";
                    },
                    {"Popups/NoMovesOrTimePopup"},
                    0},
        // A continue that is granted twice (a repeated reward) starts one clock, not two.
        EndOnceCase{"ContinueGrantedTwice",
                    PenaltyTimeLevel(),
                    [](BoardHarness& h, GameScene& s) {
                        h.Run(21.0);
                        ASSERT_EQ(s.OpenPopupPaths(), Paths{"Popups/NoMovesOrTimePopup"});
                        s.CloseCurrentPopup();
                        s.Continue();
                        s.Continue();
                        h.Run(10.0);
                        ASSERT_EQ(s.currentLimit, 15 - 11) << "one clock runs";
                    },
                    {"Popups/NoMovesOrTimePopup"},
                    0},
        // Asking again after the end (a request's re-check) opens nothing more.
        EndOnceCase{"ReCheckAfterTheLoss",
                    OneMoveLosingLevel(),
                    [](BoardHarness& h, GameScene& s) {
                        h.Tap(0, 0);
                        h.Run(2.0);
                        s.ReCheckEndGame();
                        s.CheckEndGame();
                    },
                    {"Popups/NoMovesOrTimePopup"},
                    0}),
    CaseName());

namespace {

struct NotStartedCase {
    const char* name;
    // Brings the level to a state where it has not started (yet).
    std::function<void(BoardHarness&, GameScene&)> before;
};

void PrintTo(const NotStartedCase& c, std::ostream* os) {
    *os << c.name;
}

class ReCheckOnALevelThatHasNotStarted : public testing::TestWithParam<NotStartedCase> {};

}  // namespace

TEST_P(ReCheckOnALevelThatHasNotStarted, DoesNothing) {
    const NotStartedCase& c = GetParam();
    BoardHarness h;
    GameScene& s = h.Load(OneMoveLosingLevel());
    c.before(h, s);
    s.ReCheckEndGame();
    h.Run(1.0);
    EXPECT_FALSE(s.gameFinished);
    EXPECT_EQ(s.OpenPopupPaths(), Paths{"Popups/LevelGoalsPopup"});
    h.Run(2.0);
    EXPECT_TRUE(s.gameStarted);
    EXPECT_EQ(s.currentLimit, 1) << "the level starts with its moves";
    EXPECT_TRUE(s.OpenPopupPaths().empty());
}

INSTANTIATE_TEST_SUITE_P(GameSceneLevelEnd, ReCheckOnALevelThatHasNotStarted,
                         testing::Values(NotStartedCase{"BehindItsGoalsPopup",
                                                        [](BoardHarness&, GameScene&) {}},
                                         NotStartedCase{"JustRestarted",
                                                        [](BoardHarness& h, GameScene& s) {
                                                            h.Run(2.5);
                                                            h.Tap(0, 0);
                                                            h.Run(0.3);
                                                            s.RestartGame();
                                                        }}),
                         CaseName());

namespace {

struct OverlayCase {
    const char* name;
    // Runs with booster mode on; ends with the level restarted.
    std::function<void(BoardHarness&, GameScene&)> restart;
};

void PrintTo(const OverlayCase& c, std::ostream* os) {
    *os << c.name;
}

class BoosterOverlayAfterARestart : public testing::TestWithParam<OverlayCase> {};

}  // namespace

TEST_P(BoosterOverlayAfterARestart, IsHiddenAndBoosterModeIsOff) {
    const OverlayCase& c = GetParam();
    BoardHarness h;
    GameScene& s = h.Start(OneMoveLosingLevel());
    Prefs::SetInt("num_boosters_3", 1);
    h.Tap(0, 0);  // the last move
    h.Run(0.1);
    s.OnBooster4ButtonPressed();  // during the last move's settle
    c.restart(h, s);
    h.Run(1.0);
    auto* panel = s.ingameBoosterPanel->GetComponent<engine::CanvasGroup>();
    auto* text = s.ingameBoosterText->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(s.boosterMode);
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    EXPECT_FLOAT_EQ(text->alpha, 0);
    EXPECT_FALSE(panel->blocksRaycasts);
    EXPECT_EQ(Prefs::GetInt("num_boosters_3"), 1) << "the booster was not spent";
}

INSTANTIATE_TEST_SUITE_P(GameSceneLevelEnd, BoosterOverlayAfterARestart,
                         testing::Values(OverlayCase{"ExitOfTheOutOfMovesPopup",
                                                     [](BoardHarness& h, GameScene& s) {
                                                         h.Run(2.0);
                                                         ASSERT_EQ(
                                                             s.OpenPopupPaths(),
                                                             Paths{"Popups/NoMovesOrTimePopup"});
                                                         h.PressPopupButton("Exit");
                                                     }},
                                         OverlayCase{
                                             "RestartWhileTheOverlayFadesIn",
                                             [](BoardHarness&, GameScene& s) { s.RestartGame(); }}),
                         CaseName());
