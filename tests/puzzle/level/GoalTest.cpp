/*
 * Checks when a goal counts as complete, how it describes itself, and that a GameState starts and
 * resets to zeros. Small builders make each kind of goal behind a Goal pointer, so one table can
 * run them all against the same state. A goal holds only its target; the progress is read from the
 * GameState passed to IsComplete.
 */
#include "puzzle/level/Goal.h"

#include <gtest/gtest.h>

#include <memory>

#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/GameState.h"
#include "puzzle/level/ReachScoreGoal.h"

using namespace puzzle;

namespace {

std::unique_ptr<Goal> Score(int32_t score) {
    auto goal = std::make_unique<ReachScoreGoal>();
    goal->score = score;
    return goal;
}

std::unique_ptr<Goal> Blocks(BlockType type, int32_t amount) {
    auto goal = std::make_unique<CollectBlockGoal>();
    goal->blockType = type;
    goal->amount = amount;
    return goal;
}

std::unique_ptr<Goal> Blockers(BlockerType type, int32_t amount) {
    auto goal = std::make_unique<CollectBlockerGoal>();
    goal->blockerType = type;
    goal->amount = amount;
    return goal;
}

}  // namespace

TEST(GoalTest, CompleteAtTheThresholdAndNotBelow) {
    GameState state;
    state.score = 1000;
    state.collectedBlocks[BlockType::Block3] = 12;
    state.collectedBlocks[BlockType::Collectable] = 2;
    state.collectedBlockers[BlockerType::Ice] = 9;

    struct Case {
        std::unique_ptr<Goal> goal;
        bool complete;
    };
    // Targets sit on the threshold and one past it: a score of 1000 meets 1000 but not 1001.
    // Block4 was not collected, so its count is still 0 and a target of 1 is not met.
    Case cases[] = {
        {Score(1000), true},
        {Score(1001), false},
        {Score(0), true},
        {Blocks(BlockType::Block3, 12), true},
        {Blocks(BlockType::Block3, 13), false},
        {Blocks(BlockType::Block4, 1), false},
        {Blocks(BlockType::Collectable, 2), true},
        {Blockers(BlockerType::Ice, 10), false},
        {Blockers(BlockerType::Ice, 9), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.goal->IsComplete(state), c.complete) << c.goal->ToString();
}

TEST(GoalTest, TextForms) {
    EXPECT_EQ(Score(1000)->ToString(), "Reach 1000 points");
    EXPECT_EQ(Blocks(BlockType::Collectable, 3)->ToString(), "Collect 3 Collectable");
    EXPECT_EQ(Blocks(BlockType::Block2, 20)->ToString(), "Collect 20 Block2");
    EXPECT_EQ(Blockers(BlockerType::Ice, 10)->ToString(), "Collect 10 Ice");
}

TEST(GameStateTest, ResetZeroesEveryTypeSoLookupsNeverFail) {
    GameState state;
    state.score = 55;
    state.collectedBlocks[BlockType::Stone] = 4;
    state.collectedBlockers[BlockerType::Ice] = 2;
    state.Reset();
    EXPECT_EQ(state.score, 0);
    // The maps must also hold the types that were not collected, since the at calls below throw on
    // a missing key.
    ASSERT_EQ(state.collectedBlocks.size(), 11u);
    ASSERT_EQ(state.collectedBlockers.size(), 2u);
    for (BlockType type : EnumValues<BlockType>())
        EXPECT_EQ(state.collectedBlocks.at(type), 0);
    for (BlockerType type : EnumValues<BlockerType>())
        EXPECT_EQ(state.collectedBlockers.at(type), 0);
}

TEST(GameStateTest, NewStateIsAlreadyReset) {
    // A const state can only be read with at; operator[] would insert a zero and hide a missing
    // entry.
    const GameState state;
    EXPECT_EQ(state.collectedBlocks.at(BlockType::Collectable), 0);
    EXPECT_EQ(state.collectedBlockers.at(BlockerType::Ice), 0);
}
