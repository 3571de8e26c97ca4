/*
 * Loads the levels and the game configuration that ship with the game and checks that they make
 * sense for play, beyond what the loader itself enforces. The main test finds the level files on
 * disk, loads them in order of number, counts what stands on each board and compares the goals
 * with it. Along the way it gathers the kinds of block, booster, limit and goal it meets, and at
 * the end asks that the levels together use them all. Two shorter tests look at the first level
 * and the configuration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/Resources.h"
#include "puzzle/level/BlockTile.h"
#include "puzzle/level/BoosterTile.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/ReachScoreGoal.h"

using namespace puzzle;

namespace {

// The level numbers of the files in the shipped Levels folder, in order.
std::vector<int> ShippedLevelNumbers() {
    std::vector<int> numbers;
    const auto folder = std::filesystem::path(engine::Resources::Root()) / "Levels";
    // The iterator gives entries in no fixed order, and as text 10 would come before 2; hence the
    // numbers and the sort below, on which the caller relies when it compares position and number.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto stem = entry.path().stem().string();
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
        EXPECT_TRUE(!stem.empty() && std::all_of(stem.begin(), stem.end(), ::isdigit))
            << "level file not named by its number: " << entry.path();
        numbers.push_back(std::stoi(stem));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// What one level puts on its board.
struct BoardCounts {
    std::map<BlockType, int> blocks;
    std::set<BoosterType> boosters;
    int iced = 0;
};

BoardCounts Count(const Level& level) {
    BoardCounts counts;
    for (const auto& tile : level.tiles) {
        // Read from the base class before the casts, so ice is counted over a block and a booster
        // alike.
        if (tile->blockerType == BlockerType::Ice)
            ++counts.iced;
        if (const auto* block = dynamic_cast<const BlockTile*>(tile.get()))
            ++counts.blocks[block->type];
        else if (const auto* booster = dynamic_cast<const BoosterTile*>(tile.get()))
            counts.boosters.insert(booster->type);
    }
    return counts;
}

// Whether every goal can be met on the board as the level starts it.
void ExpectGoalsReachable(const Level& level, const BoardCounts& counts) {
    for (const auto& goal : level.goals) {
        SCOPED_TRACE(goal->ToString());
        if (const auto* blocks = dynamic_cast<const CollectBlockGoal*>(goal.get())) {
            EXPECT_GT(blocks->amount, 0);
            // at would throw for a type that is not on the board, so an absent one is taken as 0.
            const int placed =
                counts.blocks.count(blocks->blockType) ? counts.blocks.at(blocks->blockType) : 0;
            switch (blocks->blockType) {
                case BlockType::Ball:
                case BlockType::Stone:  // never spawned: all must be on the board
                    EXPECT_GE(placed, blocks->amount);
                    break;
                case BlockType::Collectable:
                    // Collectables may arrive during play, so fewer may be placed than the goal
                    // asks for, but then the chance must be above 0. With a goal of 3, one placed
                    // needs such a chance, three need none, and four fail.
                    EXPECT_LE(placed, blocks->amount);
                    if (placed < blocks->amount) {
                        EXPECT_GT(level.collectableChance, 0);
                    }
                    break;
                case BlockType::RandomBlock:
                case BlockType::Empty:
                    ADD_FAILURE() << "a goal nobody can collect";
                    break;
                default: {  // a colour: it must be able to appear
                    const auto& colors = level.availableColors;
                    // The goal names a BlockType and the level lists ColorBlockType values, so
                    // each colour is converted before the comparison.
                    EXPECT_TRUE(std::any_of(colors.begin(), colors.end(), [&](ColorBlockType c) {
                        return ToBlockType(c) == blocks->blockType;
                    }));
                }
            }
        } else if (const auto* blockers = dynamic_cast<const CollectBlockerGoal*>(goal.get())) {
            EXPECT_EQ(blockers->blockerType, BlockerType::Ice);
            EXPECT_GT(blockers->amount, 0);
            // Only the ice on the starting board is counted, so a goal of 10 needs at least 10
            // iced tiles.
            EXPECT_GE(counts.iced, blockers->amount);
        } else if (const auto* score = dynamic_cast<const ReachScoreGoal*>(goal.get())) {
            EXPECT_GT(score->score, 0);
            // A score goal above score3 would ask for more than the three-star score just to win.
            EXPECT_LE(score->score, level.score3);
        }
    }
}

}  // namespace

TEST(ShippedContentTest, EveryLevelLoadsAndIsPlayable) {
    const auto numbers = ShippedLevelNumbers();
    ASSERT_GE(numbers.size(), 10u);
    // These sets and flags live outside the loop, since no single level has to use every kind.
    std::set<BlockType> blockKinds;
    std::set<BoosterType> boosterKinds;
    std::set<LimitType> limitKinds;
    std::set<std::string> goalKinds;
    bool ice = false, penalty = false;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::string path = "Levels/" + std::to_string(numbers[i]);
        SCOPED_TRACE(path);
        // Progress moves from level n to n + 1: the numbers run 1, 2, 3, … without gaps.
        EXPECT_EQ(numbers[i], int(i) + 1);
        // Ends the test here with a plain failure, before the load below would throw for a missing
        // file.
        ASSERT_TRUE(FileUtils::FileExists(path));
        const Level level = FileUtils::LoadJsonFile<Level>(path);
        EXPECT_EQ(level.id, numbers[i]);
        EXPECT_GE(level.width, 7);
        EXPECT_LE(level.width, 9);
        EXPECT_GE(level.height, 7);
        EXPECT_LE(level.height, 10);
        EXPECT_GT(level.limit, 0);
        EXPECT_GE(level.penalty, 0);
        // Strictly below: a limit of 20 allows a penalty of 19 at most.
        EXPECT_LT(level.penalty, level.limit);
        EXPECT_FALSE(level.goals.empty());
        EXPECT_GE(level.collectableChance, 0);
        EXPECT_LE(level.collectableChance, 100);
        EXPECT_LT(0, level.score1);
        // The thresholds must rise strictly. If score1 and score2 were equal, a win could go from
        // no star straight to two and never earn one.
        EXPECT_LT(level.score1, level.score2);
        EXPECT_LT(level.score2, level.score3);

        const auto counts = Count(level);
        for (const auto& [type, n] : counts.blocks) {
            blockKinds.insert(type);
            // Relies on the order of BlockType: values 0 to 5 are taken as colours, so moving a
            // type across that border changes which blocks are checked.
            if (static_cast<int>(type) < 6) {  // a colour placed by hand must be in play
                const auto& colors = level.availableColors;
                EXPECT_TRUE(std::any_of(colors.begin(), colors.end(), [&](ColorBlockType c) {
                    return ToBlockType(c) == type;
                })) << EnumName(type);
            }
        }
        boosterKinds.insert(counts.boosters.begin(), counts.boosters.end());
        ExpectGoalsReachable(level, counts);
        // typeid looks at the goal object, not the pointer, so it gives the concrete class, and
        // goals of one class count once.
        for (const auto& goal : level.goals)
            goalKinds.insert(typeid(*goal.get()).name());
        limitKinds.insert(level.limitType);
        ice = ice || counts.iced > 0;
        penalty = penalty || level.penalty > 0;
    }
    // Together the levels use every kind of tile, limit and goal.
    EXPECT_EQ(blockKinds.size(), EnumCount<BlockType>());
    // A set holds each kind once, so its size reaches the enum's count only if no kind is left
    // out. A new enum value fails here until a level uses it.
    EXPECT_EQ(boosterKinds.size(), EnumCount<BoosterType>());
    EXPECT_EQ(limitKinds.size(), EnumCount<LimitType>());
    EXPECT_EQ(goalKinds.size(), 3u);
    EXPECT_TRUE(ice);
    EXPECT_TRUE(penalty);
}

TEST(ShippedContentTest, TheFirstLevelIsGentle) {
    const Level level = FileUtils::LoadJsonFile<Level>("Levels/1");
    EXPECT_EQ(level.limitType, LimitType::Moves);
    EXPECT_EQ(level.penalty, 0);
    EXPECT_LE(level.availableColors.size(), 3u);
    EXPECT_EQ(Count(level).iced, 0);
}

TEST(ShippedContentTest, ConfigurationLoadsWithRealValues) {
    ASSERT_TRUE(FileUtils::FileExists("game_configuration"));
    const auto config = FileUtils::LoadJsonFile<GameConfiguration>("game_configuration");
    EXPECT_EQ(config.maxLives, 5);
    EXPECT_EQ(config.timeToNextLife, 1200);
    EXPECT_GT(config.defaultTileScore, 0);
    EXPECT_GT(config.defaultZoomLevel, 1.0f);
    EXPECT_GT(config.numExtraMoves, 0);
    EXPECT_GT(config.numExtraTime, 0);
    // The file must repeat the built-in thresholds 5, 5, 6 and 7; changing them in only one of the
    // two places fails here.
    EXPECT_EQ(config.boosterNeededMatches, GameConfiguration().boosterNeededMatches);
    EXPECT_GT(config.GetBlockerScore(BlockerType::Ice), 0);
    ASSERT_FALSE(config.iapItems.empty());
    std::set<std::string> storeIds;
    for (const auto& item : config.iapItems) {
        // insert reports false when the id is already in the set, so two items with the same
        // storeId fail.
        EXPECT_TRUE(storeIds.insert(item.storeId).second) << item.storeId;
        EXPECT_GT(item.numCoins, 0);
    }
    for (const auto& entry : config.resolutionOverrides) {
        EXPECT_GT(entry.width, 0) << entry.name;
        EXPECT_GT(entry.zoomLevel, 0.f) << entry.name;
    }
}
