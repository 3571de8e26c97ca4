/*
 * Checks how BoardModel finds groups of equal blocks, destroys them with what lies beside them,
 * looks for a hint and fills random cells. Cells are numbered row by row from the top left, so the
 * expected groups are lists of x + y * width. Scores follow from the values ModelBoard sets up.
 */
#include <gtest/gtest.h>

#include "ModelBoard.h"

using namespace puzzle;
using Type = BoardEvent::Type;

TEST(BoardModelMatching, GroupsAreEdgeConnectedBlocksOfOneTypeInDepthFirstOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;
        std::vector<int> group;
    };
    // The tapped cell comes first, so the pair tapped at its right end is {1, 0}. A block with no
    // equal neighbour yields an empty list, not a group of one.
    const Case cases[] = {
        {"lone block", {"1 2", "3 1"}, 0, 0, {}},
        {"diagonal only", {"1 2", "2 1"}, 1, 1, {}},
        {"pair", {"1 1", "2 3"}, 1, 0, {1, 0}},
        {"L of seven",
         {"1 2 2", "1 2 2", "1 1 1", "3 3 1", "3 3 1"},
         0,
         0,
         {0, 3, 6, 7, 8, 11, 14}},
        {"iced member joins", {"1 1*", "2 1"}, 0, 0, {0, 1, 3}},
        {"stones pair too", {"S S", "1 2"}, 0, 0, {0, 1}},
    };
    for (const auto& c : cases) {
        ModelBoard b(c.rows);
        std::vector<int> group;
        b.model.GetMatches(b.Cell(c.x, c.y), group);
        EXPECT_EQ(group, c.group) << c.name;
    }
}

TEST(BoardModelMatching, ALoneBlockOnlyComplains) {
    ModelBoard b({"1 2", "3 1"});
    const auto& events = b.model.DestroyBlock(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::NoMatch);
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"1 2", "3 1"}));
    EXPECT_EQ(b.state.score, 0);
}

TEST(BoardModelMatching, AGroupTakesItsIceAndTheStonesAndBallsBesideItOnce) {
    // The stone at (2,0) touches two members; the stone under ice at (0,1) breaks, its ice stays;
    // the ball two cells away stays.
    ModelBoard b({"1 1 S B", "S* 1* 1 2", "2 3 3 2"});
    const auto& events = b.model.DestroyBlock(b.Cell(0, 0));
    // The group is (0,0), (1,0), (1,1) and (2,1). Its own ice at (1,1) goes with it, while a stone
    // that is merely beside the group leaves its ice behind, which reads as \".*\".
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{". . . B", ".* . . 2", "2 3 3 2"}));
    EXPECT_EQ(ModelBoard::Count(events, Type::Destroyed), 6);
    EXPECT_EQ(ModelBoard::Count(events, Type::IceBroken), 1);
    // Four blocks 40, two stones 60, one ice 20.
    EXPECT_EQ(b.state.score, 120);
    EXPECT_EQ(events.back().type, Type::Score);
    EXPECT_EQ(events.back().score, 120);
    EXPECT_EQ(b.state.CollectedBlocks(BlockType::Block1), 4);
    EXPECT_EQ(b.state.CollectedBlocks(BlockType::Stone), 2);
    EXPECT_EQ(b.state.CollectedBlockers(BlockerType::Ice), 1);
    // In the order of the rules: the first member's stones, then the member itself.
    EXPECT_EQ(events[0].type, Type::Destroyed);
    EXPECT_EQ(events[0].cell, b.Cell(0, 1));
    EXPECT_EQ(events[1].cell, b.Cell(0, 0));
    EXPECT_TRUE(events[1].sound);
}

TEST(BoardModelMatching, TheHintSkipsGroupsThatAreWhollyIced) {
    // With nothing scripted each draw is 0, so the search keeps landing on the iced pair; the
    // other cells hold lone blocks and could not help either.
    ModelBoard stuck({"1* 1* 2", "3 4 5"});
    std::vector<int> group;
    EXPECT_EQ(stuck.model.FindHint(group), BoardModel::Hint::Stuck);
    EXPECT_TRUE(group.empty());
    // At most 99 groups are tried: the hundredth drawn cell ends the search.
    EXPECT_EQ(stuck.random.ranges.size(), 100u);

    // One member free of ice is enough for the pair to count as a hint.
    ModelBoard free({"1* 1 2", "3 4 5"});
    EXPECT_EQ(free.model.FindHint(group), BoardModel::Hint::Found);
    EXPECT_EQ(group, (std::vector<int>{0, 1}));
}

TEST(BoardModelMatching, RandomBlocksAreDrawnRowByRowFromTheLevelsColours) {
    // Only the three R cells draw. The repeated colour 2 keeps both its places, so each range is 3
    // and not 2, and draw 0 picks the first entry.
    ModelBoard b({"R R", "R 1"}, {2, 2, 5});
    EXPECT_EQ(b.random.ranges, (std::vector<int>{3, 3, 3}));
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_TRUE(b.model.At(cell).IsBlock(BlockType::Block2));
}
