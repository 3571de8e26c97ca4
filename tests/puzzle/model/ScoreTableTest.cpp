/*
 * Builds a configuration with overrides for a stone, a colour bomb and ice, makes a score table
 * from it, and compares the two over the values of the block and booster enums. The loops prove
 * just that table and configuration agree, so the fixed numbers at the end pin the scores
 * themselves.
 */
#include "puzzle/model/ScoreTable.h"

#include <gtest/gtest.h>

#include "puzzle/level/BlockScore.h"
#include "puzzle/level/BlockerScore.h"
#include "puzzle/level/BoosterScore.h"
#include "puzzle/level/GameConfiguration.h"

using namespace puzzle;

// The table gives what the configuration's rule gives for every type: the first override of
// the type, else the default.
TEST(ScoreTableTest, HoldsTheConfigurationsScoreOfEveryType) {
    GameConfiguration config;
    config.defaultTileScore = 10;
    auto block = [](BlockType type, int score) {
        auto o = std::make_unique<BlockScore>();
        o->type = type;
        o->score = score;
        return o;
    };
    config.tileScoreOverrides.push_back(block(BlockType::Stone, 40));
    config.tileScoreOverrides.push_back(block(BlockType::Stone, 99));  // not the first: ignored
    auto booster = std::make_unique<BoosterScore>();
    booster->type = BoosterType::ColorBomb;
    booster->score = 200;
    config.tileScoreOverrides.push_back(std::move(booster));
    auto ice = std::make_unique<BlockerScore>();
    ice->type = BlockerType::Ice;
    ice->score = 30;
    config.tileScoreOverrides.push_back(std::move(ice));
    const ScoreTable table(config);
    // The bound is the size of the enum's name list, so the cast covers the values from 0 to size
    // − 1.
    for (size_t i = 0; i < EnumInfo<BlockType>::names.size(); ++i)
        EXPECT_EQ(table.Of(BlockType(i)), config.GetScore(BlockType(i))) << i;
    for (size_t i = 0; i < EnumInfo<BoosterType>::names.size(); ++i)
        EXPECT_EQ(table.Of(BoosterType(i)), config.GetScore(BoosterType(i))) << i;
    EXPECT_EQ(table.Of(BlockType::Stone), 40);
    EXPECT_EQ(table.Of(BoosterType::ColorBomb), 200);
    EXPECT_EQ(table.Of(BlockerType::Ice), 30);
    // No override names this blocker, so it falls back to the default of 10.
    EXPECT_EQ(table.Of(BlockerType::None), 10);
}
