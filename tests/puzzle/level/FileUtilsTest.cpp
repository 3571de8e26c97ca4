/*
 * Loads levels and the game configuration from JSON resources written for the test and checks the
 * resulting objects. The type field of a tile, goal or score entry selects the class that is
 * built, so the checks go through dynamic_cast or ToString. The tests also fix what happens to
 * fields the text leaves out, to a missing or malformed resource, and to one that is rewritten
 * between two loads.
 */
#include "puzzle/level/FileUtils.h"

#include <gtest/gtest.h>

#include "puzzle/level/BlockTile.h"
#include "puzzle/level/BoosterTile.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/LoadError.h"
#include "puzzle/level/ReachScoreGoal.h"
#include "puzzle/level/TempResources.h"

using namespace puzzle;

namespace {

// A 3×2 level: row 0 is Block1 Block2 HorizontalBomb(iced), row 1 is Empty Stone Collectable.
const char* kLevel = R"({
  "id": 4, "width": 3, "height": 2,
  "tiles": [
    {"$type": "Brickfall.Game.Common.BlockTile", "blockerType": "None", "type": "Block1"},
    {"$type": "Brickfall.Game.Common.BlockTile", "blockerType": "None", "type": "Block2"},
    {"$type": "Brickfall.Game.Common.BoosterTile", "blockerType": "Ice", "type": "HorizontalBomb"},
    {"$type": "Brickfall.Game.Common.BlockTile", "blockerType": "None", "type": "Empty"},
    {"$type": "Brickfall.Game.Common.BlockTile", "type": "Stone"},
    {"$type": "Brickfall.Game.Common.BlockTile", "blockerType": "Ice", "type": "Collectable"}
  ],
  "limitType": "Time", "limit": 60, "penalty": 5,
  "goals": [
    {"$type": "Brickfall.Game.Common.ReachScoreGoal", "score": 1000},
    {"$type": "Brickfall.Game.Common.CollectBlockGoal", "blockType": "Collectable", "amount": 2},
    {"$type": "Brickfall.Game.Common.CollectBlockerGoal", "blockerType": "Ice", "amount": 3}
  ],
  "availableColors": ["ColorBlock1", "ColorBlock2", "ColorBlock2"],
  "score1": 500, "score2": 1000, "score3": 1500,
  "awardBoostersWithRemainingMoves": true, "awardedBoosterType": "Dynamite",
  "collectableChance": 25,
  "availableBoosters": {"HorizontalBomb": true, "VerticalBomb": false, "Dynamite": true,
                        "ColorBomb": false}
})";

}  // namespace

// Tiles are stored row by row from the top, so the cell (x, y) is at x + y * width: on this board
// of width 3, the iced Collectable at (2,1) is tile 2 + 1 * 3 = 5.
TEST(FileUtilsTest, LoadsAWholeLevelRowMajorFromTheTop) {
    TempResources resources;
    resources.Write("Levels/4", kLevel);
    ASSERT_TRUE(FileUtils::FileExists("Levels/4"));
    const Level level = FileUtils::LoadJsonFile<Level>("Levels/4");

    EXPECT_EQ(level.id, 4);
    ASSERT_EQ(level.width, 3);
    ASSERT_EQ(level.height, 2);
    ASSERT_EQ(level.tiles.size(), 6u);
    // Returns null when the tile is of another class, such as the booster at (2,0), which is why
    // that one is fetched with its own cast.
    auto blockAt = [&](int x, int y) {
        return dynamic_cast<const BlockTile*>(level.tiles[x + y * level.width].get());
    };
    ASSERT_NE(blockAt(0, 0), nullptr);
    EXPECT_EQ(blockAt(0, 0)->type, BlockType::Block1);
    EXPECT_EQ(blockAt(1, 0)->type, BlockType::Block2);
    const auto* booster = dynamic_cast<const BoosterTile*>(level.tiles[2].get());
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->type, BoosterType::HorizontalBomb);
    EXPECT_EQ(booster->blockerType, BlockerType::Ice);
    EXPECT_EQ(blockAt(0, 1)->type, BlockType::Empty);
    EXPECT_EQ(blockAt(1, 1)->type, BlockType::Stone);
    // The Stone entry has no blockerType in the text, so None is the default here. The Empty entry
    // before it names None explicitly.
    EXPECT_EQ(blockAt(1, 1)->blockerType, BlockerType::None);
    EXPECT_EQ(blockAt(2, 1)->type, BlockType::Collectable);
    EXPECT_EQ(blockAt(2, 1)->blockerType, BlockerType::Ice);

    EXPECT_EQ(level.limitType, LimitType::Time);
    EXPECT_EQ(level.limit, 60);
    EXPECT_EQ(level.penalty, 5);
    ASSERT_EQ(level.goals.size(), 3u);
    // The text differs by goal class, so these lines check the class chosen, its fields and the
    // order of the goals at once.
    EXPECT_EQ(level.goals[0]->ToString(), "Reach 1000 points");
    EXPECT_EQ(level.goals[1]->ToString(), "Collect 2 Collectable");
    EXPECT_EQ(level.goals[2]->ToString(), "Collect 3 Ice");
    // ColorBlock2 appears twice in the text and must stay twice: the list is neither sorted nor
    // stripped of duplicates.
    EXPECT_EQ(level.availableColors,
              (std::vector<ColorBlockType>{ColorBlockType::ColorBlock1, ColorBlockType::ColorBlock2,
                                           ColorBlockType::ColorBlock2}));
    EXPECT_EQ(level.score1, 500);
    EXPECT_EQ(level.score2, 1000);
    EXPECT_EQ(level.score3, 1500);
    EXPECT_TRUE(level.awardBoostersWithRemainingMoves);
    EXPECT_EQ(level.awardedBoosterType, BoosterType::Dynamite);
    EXPECT_EQ(level.collectableChance, 25);
    // Boosters listed as false stay in the map as false entries and are not dropped, so the whole
    // map is compared.
    const std::map<BoosterType, bool> boosters{{BoosterType::HorizontalBomb, true},
                                               {BoosterType::VerticalBomb, false},
                                               {BoosterType::Dynamite, true},
                                               {BoosterType::ColorBomb, false}};
    EXPECT_EQ(level.availableBoosters, boosters);
}

TEST(FileUtilsTest, ConfigurationWithoutMapsKeepsTheBuiltInValues) {
    TempResources resources;
    resources.Write("game_configuration", R"({
      "maxLives": 5, "defaultTileScore": 10, "defaultZoomLevel": 1.25,
      "tileScoreOverrides": [
        {"$type": "Brickfall.Game.Common.BlockScore", "score": 40, "type": "Stone"}
      ],
      "ingameBoosterCost": {"Dynamite": 250}
    })");
    const auto config = FileUtils::LoadJsonFile<GameConfiguration>("game_configuration");
    EXPECT_EQ(config.maxLives, 5);
    EXPECT_EQ(config.defaultTileScore, 10);
    EXPECT_FLOAT_EQ(config.defaultZoomLevel, 1.25f);
    ASSERT_EQ(config.tileScoreOverrides.size(), 1u);
    EXPECT_EQ(config.tileScoreOverrides[0]->ToString(), "Stone: 40");
    // The text does not mention this map, so it must equal that of a configuration built without
    // any file.
    EXPECT_EQ(config.boosterNeededMatches, GameConfiguration().boosterNeededMatches);
    // A map in the file replaces only the entries it names.
    EXPECT_EQ(config.ingameBoosterCost.at(BoosterType::Dynamite), 250);
    // ColorBomb is not in the file's cost map and keeps its built-in cost of 100, while Dynamite
    // takes the 250 from the file.
    EXPECT_EQ(config.ingameBoosterCost.at(BoosterType::ColorBomb), 100);
}

TEST(FileUtilsTest, MissingResourceIsAnErrorNamingIt) {
    TempResources resources;
    EXPECT_FALSE(FileUtils::FileExists("Levels/99"));
    // Caught by hand and not with EXPECT_THROW, because the message is checked too: it must start
    // with the resource's path. FAIL covers the case where nothing is thrown.
    try {
        FileUtils::LoadJsonFile<Level>("Levels/99");
        FAIL() << "no error";
    } catch (const LoadError& e) {
        EXPECT_STREQ(e.what(), "Levels/99: resource not found");
    }
}

// Loads read the resource as it is now, also when the same text was read before.
TEST(FileUtilsTest, ARewrittenResourceLoadsItsNewText) {
    TempResources resources;
    resources.Write("Levels/4", kLevel);
    EXPECT_EQ(FileUtils::LoadJsonFile<Level>("Levels/4").limit, 60);
    std::string changed = kLevel;
    // The search text includes the closing quote and the colon, so it cannot match "limitType",
    // which comes earlier. It is 11 characters long, and exactly those are replaced.
    changed.replace(changed.find("\"limit\": 60"), 11, "\"limit\": 45");
    resources.Write("Levels/4", changed);
    EXPECT_EQ(FileUtils::LoadJsonFile<Level>("Levels/4").limit, 45);
    // Back to the first text, which has been loaded before: the old limit must return, and the
    // level must again have its full set of six tiles.
    resources.Write("Levels/4", kLevel);
    const Level again = FileUtils::LoadJsonFile<Level>("Levels/4");
    EXPECT_EQ(again.limit, 60);
    EXPECT_EQ(again.tiles.size(), 6u);
    // Broken JSON must surface as a LoadError, even though valid text was loaded from the same
    // path just before.
    resources.Write("Levels/4", "{");
    EXPECT_THROW(FileUtils::LoadJsonFile<Level>("Levels/4"), LoadError);
}
