/*
 * Tests the check of a level folder by writing levels into temporary resources and comparing the
 * complete list of problems as one text. GoodLevel supplies a level without problems, and each row
 * of the table spoils one thing in it and names the single line expected. Because the whole output
 * is compared, an additional problem fails a test just as a missing one does. The remaining tests
 * cover iced groups, gaps in the numbering, stray files and the configuration.
 */
#include "levels/LevelChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Resources.h"
#include "puzzle/level/TempResources.h"
#include "support/CaseName.h"
#include "support/LevelJson.h"

using levels::LevelChecker;
using nlohmann::json;

namespace {

json Tile(const char* type, const char* blocker = "None") {
    return BlockTileJson(type, blocker);
}

// A sound 3×3 level: random blocks, two stones, one iced block, one collectable.
json GoodLevel(int id) {
    // The table of broken cases relies on these positions. Tile 4 is the iced block, and goals 0
    // to 3 ask for Block2, Stone, Ice and Collectable. The last three ask for exactly what the
    // board places (2, 1 and 1), so raising an amount is enough to make a goal impossible.
    return LevelJson(id, 3, 3,
                     {Tile("RandomBlock"), Tile("RandomBlock"), Tile("RandomBlock"), Tile("Stone"),
                      Tile("Block1", "Ice"), Tile("Stone"), Tile("RandomBlock"),
                      Tile("Collectable"), Tile("RandomBlock")},
                     {{{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
                       {"blockType", "Block2"},
                       {"amount", 10}},
                      {{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
                       {"blockType", "Stone"},
                       {"amount", 2}},
                      {{"$type", "Brickfall.Game.Common.CollectBlockerGoal"},
                       {"blockerType", "Ice"},
                       {"amount", 1}},
                      {{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
                       {"blockType", "Collectable"},
                       {"amount", 1}}});
}

// Ends each line with a newline, so no problems give an empty text and a failed comparison prints
// the complete list.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

struct BrokenCase {
    const char* name;
    // Receives the complete level and may change a member, remove one or replace the whole value
    // by a string.
    std::function<void(json&)> spoil;
    const char* expected;  // the whole problem line of level 2
};

class LevelCheckerBrokenTest : public testing::TestWithParam<BrokenCase> {};

}  // namespace

TEST(LevelCheckerTest, ASoundFolderHasNoProblems) {
    TempResources resources;
    resources.Write("Levels/1", GoodLevel(1).dump());
    resources.Write("Levels/2", GoodLevel(2).dump());
    EXPECT_EQ(Joined(LevelChecker::CheckFolder()), "");
}

// Level 1 stays sound, so the one expected line also shows that a fault in level 2 is not blamed
// on its neighbour.
TEST_P(LevelCheckerBrokenTest, NamesFileAndMember) {
    const BrokenCase& c = GetParam();
    TempResources resources;
    resources.Write("Levels/1", GoodLevel(1).dump());
    json level = GoodLevel(2);
    c.spoil(level);
    // The NotJson case turns the level into a string, which is written as it is. dump would put it
    // in quotes and so make valid JSON of it.
    resources.Write("Levels/2", level.is_string() ? level.get<std::string>() : level.dump());
    EXPECT_EQ(Joined(LevelChecker::CheckFolder()), std::string(c.expected) + "\n");
}

namespace {

// Overwrites one member of goal i and leaves the other goals as they are, so that only this goal
// can cause a problem.
void SetGoal(json& level, size_t i, const char* member, json value) {
    level["goals"][i][member] = std::move(value);
}

// A board on which no two neighbours can ever share a colour.
void Checkerboard(json& level) {
    // Read in rows of three the colours are 1 2 1, 2 1 2 and 1 2 1, so cells that touch along a
    // side always differ.
    level["tiles"] = {Tile("Block1"), Tile("Block2"), Tile("Block1"),
                      Tile("Block2"), Tile("Block1"), Tile("Block2"),
                      Tile("Block1"), Tile("Block2"), Tile("Block1")};
    // The old goals have to go as well: the new board has no stone, ice or collectable, and each
    // of those goals would add a line of its own.
    level["goals"] = {{{"$type", "Brickfall.Game.Common.ReachScoreGoal"}, {"score", 100}}};
}

// Each row may break one rule only, since its text is compared with the complete output. The star
// rows show that scores must rise strictly: 100 after 100 is reported, and so is 200 after 300.
// The NotJson text is nine characters long, so the parser stops at column 10, just past its end.
const BrokenCase kBrokenCases[] = {
    {"LoaderError", [](json& l) { l["tiles"][4]["type"] = "Block9"; },
     "Levels/2: tiles[4].type: unknown BlockType \"Block9\""},
    {"MissingLimit", [](json& l) { l.erase("limit"); }, "Levels/2: limit: must be positive, is 0"},
    {"ColourNeitherInPlayNorPlaced", [](json& l) { SetGoal(l, 0, "blockType", "Block5"); },
     "Levels/2: goals[0].blockType: Block5 is not in availableColors and the board places 0 of "
     "the 10 needed"},
    {"CollectablesNotSpawned", [](json& l) { SetGoal(l, 3, "amount", 3); },
     "Levels/2: goals[3].amount: needs 3 Collectable but the board places 1 and "
     "collectableChance is 0"},
    {"MoreStonesThanPlaced", [](json& l) { SetGoal(l, 1, "amount", 3); },
     "Levels/2: goals[1].amount: needs 3 Stone but the board places 2 and none is ever spawned"},
    {"MoreIceThanPlaced", [](json& l) { SetGoal(l, 2, "amount", 2); },
     "Levels/2: goals[2].amount: needs 2 Ice but the board has 1"},
    {"RandomBlockGoal", [](json& l) { SetGoal(l, 0, "blockType", "RandomBlock"); },
     "Levels/2: goals[0].blockType: RandomBlock can never be collected"},
    {"StarsEqual", [](json& l) { l["score2"] = 100; },
     "Levels/2: score2: 100 does not exceed score1 100"},
    {"StarsFalling", [](json& l) { l["score3"] = 200; },
     "Levels/2: score3: 200 does not exceed score2 300"},
    {"NoGroupAtStart", Checkerboard, "Levels/2: tiles: the board has no group to tap at the start"},
    {"WrongId", [](json& l) { l["id"] = 5; }, "Levels/2: id: is 5 in the file of level 2"},
    {"NotJson", [](json& l) { l = "{\"id\": 2,"; },
     "Levels/2: not JSON (syntax error at line 1, column 10)"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Table, LevelCheckerBrokenTest, testing::ValuesIn(kBrokenCases),
                         CaseName());

TEST(LevelCheckerTest, OnlyIcedNeighboursMakeNoGroup) {
    TempResources resources;
    json level = GoodLevel(1);
    Checkerboard(level);
    // Cells 0 and 1 lie side by side in the top row and now share a colour that occurs nowhere
    // else. They are the only possible group, and the ice on both is all that stops it from being
    // tapped.
    level["tiles"][0] = Tile("Block3", "Ice");
    level["tiles"][1] = Tile("Block3", "Ice");
    resources.Write("Levels/1", level.dump());
    EXPECT_EQ(Joined(LevelChecker::CheckFolder()),
              "Levels/1: tiles: the board has no group to tap at the start\n");
    // One of the pair free of ice is enough to tap the group.
    level["tiles"][1] = Tile("Block3");
    // Writes the same file again, so the second check sees the changed board in place of the first
    // one.
    resources.Write("Levels/1", level.dump());
    EXPECT_EQ(Joined(LevelChecker::CheckFolder()), "");
}

TEST(LevelCheckerTest, GapsAndStrayFilesAreReported) {
    TempResources resources;
    resources.Write("Levels/1", GoodLevel(1).dump());
    // The highest number present sets the range: with levels 1 and 4 in the folder, 2 and 3 are
    // reported one by one. The stray file is listed before them.
    resources.Write("Levels/4", GoodLevel(4).dump());
    resources.Write("Levels/notes", "x");
    EXPECT_EQ(Joined(LevelChecker::CheckFolder()),
              "Levels/notes.json: not a level file (names are N.json)\n"
              "Levels/2: missing (levels run from 1 without gaps)\n"
              "Levels/3: missing (levels run from 1 without gaps)\n");
}

// The configuration beside the levels is checked too; a value out of its range is reported with
// the file and the member, before the levels' problems.
TEST(LevelCheckerTest, TheConfigurationIsCheckedToo) {
    struct Case {
        const char* configuration;
        const char* expected;
    };
    // The two bad values fail at different stages. -5 is a readable number outside the range from
    // 1 to 99, while 1e400 is larger than a double can hold (about 1.8e308) and is refused as a
    // number.
    const Case cases[] = {
        {R"({"maxLives": 5})", ""},
        {R"({"maxLives": -5})",
         "game_configuration: maxLives: must be between 1 and 99, found -5\n"},
        {R"({"livesRefillCost": 1e400})",
         "game_configuration: livesRefillCost: number 1e400 out of range\n"},
    };
    for (const auto& c : cases) {
        // Each round has resources of its own, so a configuration from the round before cannot
        // influence the result.
        TempResources resources;
        resources.Write("Levels/1", GoodLevel(1).dump());
        resources.Write("game_configuration", c.configuration);
        EXPECT_EQ(Joined(LevelChecker::CheckFolder()), c.expected) << c.configuration;
    }
}
