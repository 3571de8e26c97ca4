/*
 * Checks how a GameConfiguration answers lookups: its built-in values, the score it finds for a
 * block, booster or blocker, and the zoom and canvas match it picks for a screen size. The fixture
 * fills one configuration with score overrides before each of its tests, and the tests then read
 * that configuration. The zoom test also changes the screen size held by engine::Device, which
 * outlives a single test, so the fixture saves and restores the device around it.
 */
#include "puzzle/level/GameConfiguration.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Device.h"
#include "puzzle/level/BlockScore.h"
#include "puzzle/level/BlockerScore.h"
#include "puzzle/level/BoosterScore.h"
#include "support/ScoreOverride.h"

using namespace puzzle;

namespace {

class GameConfigurationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config.defaultTileScore = 10;
        AddScoreOverride<BlockScore>(config, BlockType::Stone, 40);
        // A second Stone entry with another score shows which one wins: GetScore must give 40, not
        // 99. The two Ice entries, 30 and 31, do the same for GetBlockerScore.
        AddScoreOverride<BlockScore>(config, BlockType::Stone, 99);
        AddScoreOverride<BoosterScore>(config, BoosterType::ColorBomb, 200);
        AddScoreOverride<BlockerScore>(config, BlockerType::Ice, 30);
        AddScoreOverride<BlockerScore>(config, BlockerType::Ice, 31);
        // Block3 has the number of Dynamite; a block override must not score the booster.
        AddScoreOverride<BlockScore>(config, BlockType::Block3, 70);
    }
    void TearDown() override { engine::Device::Set(savedDevice); }

    GameConfiguration config;
    // Initialised while the fixture is constructed, so it holds the device as it was before the
    // test body sets a screen size.
    engine::DeviceInfo savedDevice = engine::Device::Get();
};

}  // namespace

TEST(GameConfigurationDefaults, BuiltInValues) {
    const GameConfiguration config;
    const std::map<BoosterType, int32_t> needed{{BoosterType::HorizontalBomb, 5},
                                                {BoosterType::VerticalBomb, 5},
                                                {BoosterType::Dynamite, 6},
                                                {BoosterType::ColorBomb, 7}};
    EXPECT_EQ(config.boosterNeededMatches, needed);
    for (BoosterType type : EnumValues<BoosterType>()) {
        // at throws on a missing key, so the loop also proves that each booster type has an entry.
        EXPECT_EQ(config.ingameBoosterAmount.at(type), 1);
        EXPECT_EQ(config.ingameBoosterCost.at(type), 100);
    }
    EXPECT_TRUE(config.tileScoreOverrides.empty());
    EXPECT_TRUE(config.resolutionOverrides.empty());
    EXPECT_TRUE(config.iapItems.empty());
    EXPECT_EQ(config.maxLives, 0);
    EXPECT_EQ(config.defaultZoomLevel, 0.f);
    EXPECT_EQ(config.adsGameIdAndroid, "");
    EXPECT_FALSE(config.adsTestMode);
}

TEST_F(GameConfigurationTest, TileScoreTakesTheFirstMatchingOverrideOfItsKind) {
    EXPECT_EQ(config.GetScore(BlockType::Stone), 40);
    EXPECT_EQ(config.GetScore(BlockType::Block1), 10);
    EXPECT_EQ(config.GetScore(BlockType::Block3), 70);
    EXPECT_EQ(config.GetScore(BoosterType::ColorBomb), 200);
    // No BoosterScore for dynamite: the default, not the Block3 override.
    EXPECT_EQ(config.GetScore(BoosterType::Dynamite), 10);
}

TEST_F(GameConfigurationTest, BlockerScoreTakesTheFirstBlockerOverride) {
    EXPECT_EQ(config.GetBlockerScore(BlockerType::Ice), 30);
    EXPECT_EQ(config.GetBlockerScore(BlockerType::None), 10);
}

TEST_F(GameConfigurationTest, ZoomAndCanvasMatchNeedBothDimensionsExactly) {
    config.defaultZoomLevel = 1.0f;
    config.defaultCanvasScalingMatch = 0.5f;
    config.resolutionOverrides.push_back({"iPad", 1536, 2048, 1.4f, 1.0f});
    config.resolutionOverrides.push_back({"tall", 1080, 2340, 1.2f, 0.2f});
    // Repeats the size of the entry before it with values that must not come back, since the first
    // match wins.
    config.resolutionOverrides.push_back({"tall again", 1080, 2340, 9.0f, 9.0f});

    struct Case {
        int width, height;
        float zoom, match;
    };
    // 1536x2047 misses an entry by one pixel and 2048x1536 is the same entry turned round; both
    // must fall back to the defaults 1.0 and 0.5.
    const Case cases[] = {
        {1536, 2048, 1.4f, 1.0f}, {1080, 2340, 1.2f, 0.2f}, {1080, 1920, 1.0f, 0.5f},
        {1536, 2047, 1.0f, 0.5f}, {2048, 1536, 1.0f, 0.5f}, {720, 1280, 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        // GetZoomLevel takes no size, so it depends on the one set here, while
        // GetCanvasScalingMatch is handed its size.
        engine::Device::SetScreenSize(c.width, c.height);
        EXPECT_FLOAT_EQ(config.GetZoomLevel(), c.zoom) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(config.GetCanvasScalingMatch(c.width, c.height), c.match)
            << c.width << "x" << c.height;
    }
}

TEST(TileScoreOverrideTest, TextForm) {
    BlockScore block;
    block.type = BlockType::Collectable;
    block.score = 100;
    BlockerScore blocker;
    blocker.type = BlockerType::Ice;
    blocker.score = 30;
    BoosterScore booster;
    booster.type = BoosterType::Dynamite;
    booster.score = 0;
    EXPECT_EQ(block.ToString(), "Collectable: 100");
    EXPECT_EQ(blocker.ToString(), "Ice: 30");
    EXPECT_EQ(booster.ToString(), "Dynamite: 0");
}
