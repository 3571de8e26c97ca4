#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "levels/BoardView.h"
#include "levels/Bot.h"
#include "puzzle/BoardHarness.h"

using levels::BoardView;

namespace {

// A board whose moves are known: a 2-group of 1s, a 4-group of 2s, an iced pair of 3s (the
// ice on both cells makes it untappable), a lone 3, stones and one booster.
TestLevel Board() {
    TestLevel layout;
    layout.rows = {
        "1 1 2 2 S",
        "3* 3* 2 2 S",
        "4 5 6 3 H",
    };
    layout.colors = {1, 2, 3, 4, 5, 6};
    layout.goals = nlohmann::json::array({{{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
                                           {"blockType", "Stone"},
                                           {"amount", 2}}});
    return layout;
}

size_t Choice(const std::string& bot, const BoardView& board, const puzzle::GameScene& scene) {
    std::mt19937_64 random(3);
    return levels::Bot::Make(bot)->Choose(board, scene.level, scene.gameState, random);
}

}  // namespace

TEST(BoardViewTest, FindsTappableGroupsAndBoosters) {
    BoardHarness h;
    const BoardView board(h.Start(Board()).Model());
    ASSERT_EQ(board.moves.size(), 3u);
    EXPECT_EQ(board.Members(board.moves[0]).size(), 2u);  // the 1s
    EXPECT_EQ(board.Members(board.moves[1]).size(), 4u);  // the 2s
    EXPECT_TRUE(board.moves[2].booster);
    EXPECT_EQ(board.moves[2].cell, 14);
    EXPECT_EQ(board.moves[2].boosterType, puzzle::BoosterType::HorizontalBomb);
}

// A view read again after the board changed holds only the new board's moves and cells.
TEST(BoardViewTest, AViewReadAgainShowsOnlyTheNewBoard) {
    BoardHarness h;
    BoardView reused(h.Start(Board()).Model());
    EXPECT_EQ(reused.moves.size(), 3u);
    TestLevel other = Board();
    other.rows = {"1 2 3 4 5", "6 1 2 3 4", "5 6 1 1 1"};
    const puzzle::GameScene& scene = h.Start(other, 2);
    reused.Read(scene.Model());
    const BoardView fresh(scene.Model());
    ASSERT_EQ(reused.moves.size(), fresh.moves.size());
    ASSERT_EQ(reused.moves.size(), 1u);
    EXPECT_EQ(reused.moves[0].cell, fresh.moves[0].cell);
    const auto members = reused.Members(reused.moves[0]);
    EXPECT_EQ(std::vector<int>(members.begin(), members.end()), (std::vector<int>{12, 13, 14}));
}

TEST(BotTest, EachBotPicksItsMove) {
    BoardHarness h;
    const puzzle::GameScene& scene = h.Start(Board());
    const BoardView board(scene.Model());
    // Greedy sets off the booster first.
    EXPECT_EQ(Choice("greedy", board, scene), 2u);
    // Goal wants the stones: the 2s touch both of them.
    EXPECT_EQ(Choice("goal", board, scene), 1u);
    EXPECT_LT(Choice("random", board, scene), board.moves.size());
    EXPECT_EQ(levels::Bot::Make("clever"), nullptr);
}

TEST(BotTest, GreedyTakesTheLargestGroupWithoutBoosters) {
    BoardHarness h;
    TestLevel layout = Board();
    layout.rows[2] = "4 5 6 3 4";
    const puzzle::GameScene& scene = h.Start(layout);
    const BoardView board(scene.Model());
    ASSERT_EQ(board.moves.size(), 2u);
    EXPECT_EQ(Choice("greedy", board, scene), 1u);
}
