/*
 * Checks how goals are counted and how the HUD shows them, from collectables on the board to goal
 * elements, headlines and the score bar with its stars. The board tests tap a group and let it
 * settle, then compare the game state with what the HUD displays. The others skip the board: they
 * write collected counts into the game state and call PerformMove, or feed scores and thresholds
 * straight to the ProgressBar. Goal elements and the bar are borrowed from the running scene, so
 * the harness stays in scope while they are used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardHarness.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "puzzle/hud/GameUi.h"
#include "puzzle/hud/GoalUi.h"
#include "puzzle/hud/GoalUiElement.h"
#include "puzzle/hud/ProgressBar.h"
#include "puzzle/hud/ProgressStar.h"

using nlohmann::json;
using puzzle::GameScene;

namespace {

// Builds the json of one collect goal, with "$type" naming the goal class. Only "block" selects
// the block form; any other kind gives a blocker goal, whose type goes under a different key.
json Goal(const std::string& kind, const std::string& type, int amount) {
    if (kind == "block")
        return {{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
                {"blockType", type},
                {"amount", amount}};
    return {{"$type", "Brickfall.Game.Common.CollectBlockerGoal"},
            {"blockerType", type},
            {"amount", amount}};
}

}  // namespace

// The collectable lies in the bottom row from the start, yet it stays through the start and the
// tap and goes only with the settle. The group scores 20 and the collectable 100. The limit of 19
// is the tap's one move, and the element shows what is still needed: 2 - 1 = 1.
TEST(GameSceneGoals, ACollectableOnTheBottomIsCollectedAfterTheSettle) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 1 2", "C 3 4"};
    layout.colors = {6};
    layout.goals = json::array({Goal("block", "Collectable", 2)});
    GameScene& s = h.Start(layout);
    // Reading the sounds also clears them, so the later read holds only those of this move.
    h.Sounds();
    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(0, 1), "Collectable");
    h.Run(0.6);
    EXPECT_EQ(s.gameState.CollectedBlocks(puzzle::BlockType::Collectable), 1);
    EXPECT_EQ(s.gameState.score, 20 + 100);
    EXPECT_EQ(s.currentLimit, 19) << "collecting uses no move";
    const auto sounds = h.Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Collectable"), sounds.end());
    auto elements = s.gameUi->goalUi->Elements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->amountText->text, "1");
}

// The settle that follows the tap would collect a collectable in the bottom row. This one is held
// a row higher by the stone, so it must neither move nor count.
TEST(GameSceneGoals, ACollectableRestingOnAStoneStays) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"C 1 1", "S 2 3"};
    layout.colors = {6};
    layout.goals = json::array({Goal("block", "Collectable", 1)});
    GameScene& s = h.Start(layout);
    h.Tap(1, 0);
    h.Run(1.0);
    EXPECT_EQ(h.Cell(0, 0), "Collectable");
    EXPECT_EQ(s.gameState.CollectedBlocks(puzzle::BlockType::Collectable), 0);
}

// Collectables placed by the layout count as generated, so the start already has 2 of 3. The tap
// opens three cells and the chance is 100, yet only one more may appear, because the goal caps the
// total.
TEST(GameSceneGoals, CollectablesAreSpawnedOnlyUntilTheGoalsNeedNoMore) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"C 1 1 1", "2 3 C 4"};
    layout.colors = {6};
    layout.collectableChance = 100;
    layout.goals = json::array({Goal("block", "Collectable", 3)});
    GameScene& s = h.Start(layout);
    EXPECT_EQ(s.Model().neededCollectables, 3);
    EXPECT_EQ(s.Model().generatedCollectables, 2);
    h.Tap(2, 0);
    h.Run(0.05);
    h.Run(0.1);
    int onBoard = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            onBoard += h.Cell(x, y) == "Collectable";
    EXPECT_EQ(s.Model().generatedCollectables, 3);
    // One collectable lies in the bottom row and may be collected during the run, so board and
    // collected counts are added together.
    EXPECT_EQ(onBoard + s.gameState.CollectedBlocks(puzzle::BlockType::Collectable), 3);
}

// Writes the collected ice directly and calls PerformMove to refresh the HUD, which gives exact
// control over the counts. The element shows the remainder: 2 - 1 = 1. Jumping to 3 overshoots the
// goal of 2, so the amount is held at 2, the text reads 0 and the tick replaces it.
TEST(GameSceneGoals, AnIceGoalCountsDownAndTicksAtZero) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1* 1* 2 3", "4 5 6 2"};
    layout.colors = {6};
    layout.goals = json::array({Goal("blocker", "Ice", 2)});
    GameScene& s = h.Start(layout);
    auto elements = s.gameUi->goalUi->Elements();
    ASSERT_EQ(elements.size(), 1u);
    puzzle::GoalUiElement* e = elements[0];
    EXPECT_EQ(e->image->sprite, "Game/Ice");
    EXPECT_EQ(e->amountText->text, "2");
    EXPECT_TRUE(s.gameUi->goalHeadline->ActiveSelf());
    EXPECT_FALSE(s.gameUi->scoreGoalHeadline->ActiveSelf());
    h.Sounds();
    s.gameState.collectedBlockers[puzzle::BlockerType::Ice] = 1;
    s.PerformMove(false);
    EXPECT_EQ(e->amountText->text, "1");
    EXPECT_FALSE(e->isCompleted);
    s.gameState.collectedBlockers[puzzle::BlockerType::Ice] = 3;
    s.PerformMove(false);
    EXPECT_TRUE(e->isCompleted);
    EXPECT_EQ(e->currentAmount, 2);
    EXPECT_EQ(e->amountText->text, "0");
    EXPECT_TRUE(e->tickImage->ActiveSelf());
    EXPECT_FALSE(e->amountText->gameObject->ActiveSelf());
    // Comparing the whole list proves that the goal sound plays once and that the earlier partial
    // step played nothing.
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"ReachedGoal"});
    s.gameState.collectedBlockers[puzzle::BlockerType::Ice] = 5;
    s.PerformMove(false);
    EXPECT_EQ(e->currentAmount, 2);
    EXPECT_TRUE(h.Sounds().empty()) << "a complete goal changes no more";
}

// A layout without goals swaps the two headlines, so exactly one of them is visible, and the
// target score takes the place of the goal elements.
TEST(GameSceneGoals, AScoreOnlyLevelShowsTheScoreHeadlineAndNoElements) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    GameScene& s = h.Start(layout);
    EXPECT_TRUE(s.gameUi->goalUi->Elements().empty());
    EXPECT_FALSE(s.gameUi->goalHeadline->ActiveSelf());
    EXPECT_TRUE(s.gameUi->scoreGoalHeadline->ActiveSelf());
    EXPECT_EQ(s.gameUi->scoreGoalAmountText->text, "100000");
}

// Each collect goal has its own place in the HUD row, the row centred on the group.
TEST(GameSceneGoals, SeveralCollectGoalsSitSideBySideInTheHud) {
    // Neighbours are 110 apart and the row is centred on 0, so element i of n sits at (i - (n - 1)
    // / 2) * 110. For two goals that gives -55 and 55.
    const std::vector<std::vector<float>> rows = {{0}, {-55, 55}, {-110, 0, 110}};
    for (size_t n = 1; n <= rows.size(); ++n) {
        BoardHarness h;
        TestLevel layout;
        layout.rows = {"1 1 2", "3 4 5"};
        const char* types[] = {"Block1", "Block2", "Block3"};
        layout.goals = json::array();
        for (size_t i = 0; i < n; ++i)
            layout.goals.push_back(Goal("block", types[i], 5));
        GameScene& s = h.Start(layout);
        auto elements = s.gameUi->goalUi->Elements();
        ASSERT_EQ(elements.size(), n);
        for (size_t i = 0; i < n; ++i)
            EXPECT_FLOAT_EQ(elements[i]->gameObject->localPosition.x, rows[n - 1][i])
                << n << " goals, element " << i;
    }
}

namespace {
// A small level started for its HUD's progress bar.
puzzle::ProgressBar* StartWithBar(BoardHarness& h) {
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    return h.Start(layout).gameUi->progressBar;
}
}  // namespace

// The fill is a whole percentage of the top threshold, rounded down and capped at 100: 299 of 300
// gives 99 and a fill of 0.99. The bar is therefore full only when the third star is really
// reached.
TEST(GameSceneGoals, TheProgressBarFillsToFullAndLightsStarsThatStayLit) {
    struct Case {
        int score;
        float fill;
        bool s1, s2, s3;
    };
    BoardHarness h;
    puzzle::ProgressBar* bar = StartWithBar(h);
    EXPECT_EQ(bar->star3, 300);
    // The scores have to rise, because one bar serves all cases and a lit star would spoil a later
    // case that expects it dark.
    for (const Case& c : {Case{0, 0, false, false, false}, Case{150, 0.5f, true, false, false},
                          Case{299, 0.99f, true, true, false}, Case{300, 1, true, true, true},
                          Case{1000, 1, true, true, true}}) {
        bar->UpdateProgressBar(c.score);
        EXPECT_FLOAT_EQ(bar->progressBarImage->fillAmount, c.fill) << c.score;
        EXPECT_EQ(bar->star1Image->IsActive(), c.s1) << c.score;
        EXPECT_EQ(bar->star2Image->IsActive(), c.s2) << c.score;
        EXPECT_EQ(bar->star3Image->IsActive(), c.s3) << c.score;
    }
    bar->UpdateProgressBar(10);
    EXPECT_TRUE(bar->star3Image->IsActive()) << "lit stars stay lit";
    EXPECT_EQ(bar->GetProgressValue(150), 50);
}

// A mark belongs at its threshold's share of the bar, but near or equal thresholds would stack the
// stars. The last mark stays fixed and the earlier ones give way, even when all three thresholds
// are 300.
TEST(GameSceneGoals, StarMarksSitAtTheirThresholdsButNeverCloserThanTheirSpacing) {
    struct Case {
        int s1, s2, s3;
    };
    BoardHarness h;
    puzzle::ProgressBar* bar = StartWithBar(h);
    ASSERT_GT(bar->markSpacing, 0);
    const auto x = [](puzzle::ProgressStar* star) { return star->gameObject->localPosition.x; };
    for (const Case& c :
         {Case{100, 200, 300}, Case{280, 290, 300}, Case{300, 300, 300}, Case{10, 295, 300}}) {
        bar->Fill(c.s1, c.s2, c.s3);
        EXPECT_FLOAT_EQ(x(bar->star3Image), bar->barWidth / 2 - 10) << "the last stays put";
        // The 0.01 allows for float rounding when marks sit exactly one spacing apart.
        EXPECT_GE(x(bar->star3Image) - x(bar->star2Image), bar->markSpacing - 0.01f) << c.s2;
        EXPECT_GE(x(bar->star2Image) - x(bar->star1Image), bar->markSpacing - 0.01f) << c.s1;
    }
    // Far apart, the marks sit at their share of the bar.
    bar->Fill(100, 200, 300);
    // 100 of 300 is a third of the width. Positions count from the bar's centre, hence the minus
    // half a width, and the 10 is the same offset the last mark has.
    EXPECT_FLOAT_EQ(x(bar->star1Image), bar->barWidth / 3 - bar->barWidth / 2 - 10);
}

// With a top threshold of 0 the share of a score has no meaning, so progress is taken as 100. Fill
// applies this by itself: the bar is full and the third star lit without a call to
// UpdateProgressBar.
TEST(GameSceneGoals, ABarWithoutAPositiveTopThresholdDoesNotDivideByZero) {
    BoardHarness h;
    puzzle::ProgressBar* bar = StartWithBar(h);
    bar->Fill(0, 0, 0);
    EXPECT_EQ(bar->GetProgressValue(0), 100);
    EXPECT_FLOAT_EQ(bar->progressBarImage->fillAmount, 1);
    EXPECT_TRUE(bar->star3Image->IsActive());
}
