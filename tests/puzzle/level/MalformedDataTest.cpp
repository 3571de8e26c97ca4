/*
 * Checks that a faulty level or configuration file is refused with a message naming the file, the
 * member and the fault. Most tests start from a sound JSON document, spoil it in one respect,
 * write it to temporary resources and load it through ErrorOf, which turns the LoadError into text
 * for an exact comparison. Faults in the JSON syntax and numbers too large for a double are
 * written as text, because a json value cannot hold them. Further tests cover a failed load into
 * an existing variable and a path that leaves the resources.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "puzzle/level/FileUtils.h"
#include "puzzle/level/LoadError.h"
#include "puzzle/level/TempResources.h"
#include "support/LevelJson.h"

using namespace puzzle;
using nlohmann::json;

namespace {

// A sound 3×2 level that each case spoils in one place.
json GoodLevel() {
    // The cases address these entries by position: tiles[4] is the Stone, tiles[5] the last tile,
    // goals[0] the score goal and goals[1] the block goal. Reordering them changes what the cases
    // spoil.
    return LevelJson(
        7, 3, 2,
        {BlockTileJson("Block1"), BlockTileJson("Block2"), BlockTileJson("Block3"),
         BlockTileJson("RandomBlock"), BlockTileJson("Stone"), BlockTileJson("Block1")},
        {{{"$type", "Brickfall.Game.Common.ReachScoreGoal"}, {"score", 500}},
         {{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
          {"blockType", "Block1"},
          {"amount", 5}}});
}

// Each list holds one entry, so that cases can spoil index 0. Members such as timeToNextLife are
// left out, and the document still loads; a case that needs one adds it.
json GoodConfiguration() {
    return json{
        {"maxLives", 5},
        {"defaultTileScore", 10},
        {"tileScoreOverrides",
         {{{"$type", "Brickfall.Game.Common.BlockerScore"}, {"score", 30}, {"type", "Ice"}}}},
        {"boosterNeededMatches",
         {{"HorizontalBomb", 5}, {"VerticalBomb", 5}, {"Dynamite", 6}, {"ColorBomb", 7}}},
        {"defaultZoomLevel", 1.0},
        {"resolutionOverrides",
         {{{"name", "iPad"},
           {"width", 1536},
           {"height", 2048},
           {"zoomLevel", 1.4},
           {"canvasScalingMatch", 1}}}},
        {"adsTestMode", false},
        {"iapItems",
         {{{"storeId", "coins_100"},
           {"numCoins", 100},
           {"discount", 0},
           {"mostPopular", false},
           {"bestValue", false},
           {"coinIcon", "Small"}}}},
    };
}

// One fault: spoil changes a fresh document in place, and message is the whole text expected from
// the loader, so any change of its wording must be made here too. The name only labels a failure.
struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
};

// Loads the resource as T, drops the result and returns the text of the LoadError. An exception of
// another type is not caught here, so it fails the test instead of passing as a refusal.
template <typename T>
std::string ErrorOf(const std::string& path) {
    try {
        FileUtils::LoadJsonFile<T>(path);
    } catch (const puzzle::LoadError& e) {
        return e.what();
    }
    // Compared with the expected message like any other text, so a faulty file that loads shows up
    // as a mismatch.
    return "(loaded without error)";
}

}  // namespace

// Guards the tests below: if a fixture had a fault of its own, their messages could come from it
// and not from the spoiled member.
TEST(MalformedDataTest, TheUnspoiledFixturesLoad) {
    TempResources resources;
    resources.Write("Levels/7", GoodLevel().dump());
    resources.Write("game_configuration", GoodConfiguration().dump());
    EXPECT_EQ(ErrorOf<Level>("Levels/7"), "(loaded without error)");
    EXPECT_EQ(ErrorOf<GameConfiguration>("game_configuration"), "(loaded without error)");
}

TEST(MalformedDataTest, EachLevelFaultNamesTheFileAndMember) {
    // Indexes in the messages count from zero, and a fault of the root has no member path. The
    // integer cases lie just outside 32 bits on the low side, -2147483649, and at 2^32 on the high
    // side, 4294967296. The tile count must equal width × height: 3 × 2 asks for 6, so erasing one
    // leaves 5, while a height of 1 asks for 3 and finds 6. A missing score3 is reported as 0, the
    // same as a written zero, and missing tiles count as 0 entries.
    const Case cases[] = {
        {"root not an object", [](json& j) { j = json::array({1}); },
         "Levels/7: expected an object, found array"},
        {"unknown block type", [](json& j) { j["tiles"][1]["type"] = "Block9"; },
         "Levels/7: tiles[1].type: unknown BlockType \"Block9\""},
        {"unknown blocker type", [](json& j) { j["tiles"][4]["blockerType"] = "Glass"; },
         "Levels/7: tiles[4].blockerType: unknown BlockerType \"Glass\""},
        {"enum as number", [](json& j) { j["limitType"] = 1; },
         "Levels/7: limitType: expected a LimitType name, found integer"},
        {"string for integer", [](json& j) { j["width"] = "3"; },
         "Levels/7: width: expected an integer, found string"},
        {"fraction for integer", [](json& j) { j["limit"] = 20.5; },
         "Levels/7: limit: expected an integer, found number"},
        {"null for integer", [](json& j) { j["penalty"] = nullptr; },
         "Levels/7: penalty: expected an integer, found null"},
        {"integer too large", [](json& j) { j["id"] = 4294967296LL; },
         "Levels/7: id: integer 4294967296 out of the 32-bit range"},
        {"integer too small", [](json& j) { j["score1"] = -2147483649LL; },
         "Levels/7: score1: integer -2147483649 out of the 32-bit range"},
        {"number for boolean", [](json& j) { j["awardBoostersWithRemainingMoves"] = 1; },
         "Levels/7: awardBoostersWithRemainingMoves: expected a boolean, found integer"},
        {"tiles not a list", [](json& j) { j["tiles"] = json::object(); },
         "Levels/7: tiles: expected an array, found object"},
        {"tile not an object", [](json& j) { j["tiles"][3] = "Block1"; },
         "Levels/7: tiles[3]: expected an object, found string"},
        {"tile without $type", [](json& j) { j["tiles"][0].erase("$type"); },
         "Levels/7: tiles[0]: missing \"$type\""},
        {"$type not a string", [](json& j) { j["tiles"][0]["$type"] = 3; },
         "Levels/7: tiles[0].$type: expected a string, found integer"},
        {"unknown tile class",
         [](json& j) { j["tiles"][2]["$type"] = "Brickfall.Game.Common.StoneTile"; },
         "Levels/7: tiles[2].$type: unknown tile class \"Brickfall.Game.Common.StoneTile\""},
        {"goal class in the tile list",
         [](json& j) { j["tiles"][2]["$type"] = "Brickfall.Game.Common.ReachScoreGoal"; },
         "Levels/7: tiles[2].$type: unknown tile class "
         "\"Brickfall.Game.Common.ReachScoreGoal\""},
        {"tile class in the goal list",
         [](json& j) { j["goals"][1]["$type"] = "Brickfall.Game.Common.BlockTile"; },
         "Levels/7: goals[1].$type: unknown goal class \"Brickfall.Game.Common.BlockTile\""},
        {"blocker name as block type", [](json& j) { j["goals"][1]["blockType"] = "Ice"; },
         "Levels/7: goals[1].blockType: unknown BlockType \"Ice\""},
        {"member of another goal class", [](json& j) { j["goals"][0]["amount"] = 3; },
         "Levels/7: goals[0]: unknown member \"amount\""},
        {"misspelt member", [](json& j) { j["tiles"][5]["colour"] = "Block1"; },
         "Levels/7: tiles[5]: unknown member \"colour\""},
        {"misspelt root member", [](json& j) { j["scroe3"] = 10; },
         "Levels/7: unknown member \"scroe3\""},
        {"too few tiles", [](json& j) { j["tiles"].erase(5); },
         "Levels/7: tiles: expected width × height = 6 entries, found 5"},
        {"too many tiles", [](json& j) { j["height"] = 1; },
         "Levels/7: tiles: expected width × height = 3 entries, found 6"},
        {"no tiles at all", [](json& j) { j.erase("tiles"); },
         "Levels/7: tiles: expected width × height = 6 entries, found 0"},
        {"zero width", [](json& j) { j["width"] = 0; },
         "Levels/7: width: must be positive, found 0"},
        {"negative height", [](json& j) { j["height"] = -2; },
         "Levels/7: height: must be positive, found -2"},
        {"empty colours", [](json& j) { j["availableColors"] = json::array(); },
         "Levels/7: availableColors: must not be empty"},
        {"missing colours", [](json& j) { j.erase("availableColors"); },
         "Levels/7: availableColors: must not be empty"},
        {"unknown colour", [](json& j) { j["availableColors"][1] = "Red"; },
         "Levels/7: availableColors[1]: unknown ColorBlockType \"Red\""},
        {"block name as colour", [](json& j) { j["availableColors"][0] = "Block1"; },
         "Levels/7: availableColors[0]: unknown ColorBlockType \"Block1\""},
        {"booster missing", [](json& j) { j["availableBoosters"].erase("Dynamite"); },
         "Levels/7: availableBoosters: missing \"Dynamite\""},
        {"no boosters at all", [](json& j) { j.erase("availableBoosters"); },
         "Levels/7: availableBoosters: missing \"HorizontalBomb\""},
        {"unknown booster key", [](json& j) { j["availableBoosters"]["Hammer"] = true; },
         "Levels/7: availableBoosters: unknown BoosterType \"Hammer\""},
        {"booster flag not boolean", [](json& j) { j["availableBoosters"]["ColorBomb"] = 1; },
         "Levels/7: availableBoosters.ColorBomb: expected a boolean, found integer"},
        {"boosters as a list", [](json& j) { j["availableBoosters"] = json::array(); },
         "Levels/7: availableBoosters: expected an object, found array"},
        {"zero score3", [](json& j) { j["score3"] = 0; },
         "Levels/7: score3: must be positive, found 0"},
        {"negative score3", [](json& j) { j["score3"] = -10; },
         "Levels/7: score3: must be positive, found -10"},
        {"missing score3", [](json& j) { j.erase("score3"); },
         "Levels/7: score3: must be positive, found 0"},
    };
    TempResources resources;
    for (const auto& c : cases) {
        // Built anew for each case, so that one fault cannot carry over into the next and change
        // which message comes first.
        json document = GoodLevel();
        c.spoil(document);
        resources.Write("Levels/7", document.dump(2));
        EXPECT_EQ(ErrorOf<Level>("Levels/7"), c.message) << c.name;
    }
}

TEST(MalformedDataTest, EachConfigurationFaultNamesTheFileAndMember) {
    // Names are checked against the enum of their own member: Stone is a BlockType, so a
    // BlockerScore must refuse it. 1e300 fits a double, so it gets through the parser, but it is
    // beyond a float, whose largest value is about 3.4e38, and is refused when the member is read.
    const Case cases[] = {
        {"unknown override class",
         [](json& j) { j["tileScoreOverrides"][0]["$type"] = "Brickfall.Game.Common.IceScore"; },
         "game_configuration: tileScoreOverrides[0].$type: unknown score override class "
         "\"Brickfall.Game.Common.IceScore\""},
        {"override without $type", [](json& j) { j["tileScoreOverrides"][0].erase("$type"); },
         "game_configuration: tileScoreOverrides[0]: missing \"$type\""},
        {"block name in a blocker override",
         [](json& j) { j["tileScoreOverrides"][0]["type"] = "Stone"; },
         "game_configuration: tileScoreOverrides[0].type: unknown BlockerType \"Stone\""},
        {"threshold as text", [](json& j) { j["boosterNeededMatches"]["Dynamite"] = "six"; },
         "game_configuration: boosterNeededMatches.Dynamite: expected an integer, found string"},
        {"unknown booster key",
         [](json& j) {
             // The fixture has no ingameBoosterCost, so this adds it as an object with the single
             // key Bomb. The price of 1 plays no part in the message; the key is refused.
             j["ingameBoosterCost"] = {{"Bomb", 1}};
         },
         "game_configuration: ingameBoosterCost: unknown BoosterType \"Bomb\""},
        {"text for a float", [](json& j) { j["resolutionOverrides"][0]["zoomLevel"] = "big"; },
         "game_configuration: resolutionOverrides[0].zoomLevel: expected a number, found string"},
        {"float beyond range", [](json& j) { j["defaultZoomLevel"] = 1e300; },
         "game_configuration: defaultZoomLevel: number 1e+300 out of range"},
        {"unknown coin icon", [](json& j) { j["iapItems"][0]["coinIcon"] = "Huge"; },
         "game_configuration: iapItems[0].coinIcon: unknown CoinIcon \"Huge\""},
        {"number for a string", [](json& j) { j["iapItems"][0]["storeId"] = 100; },
         "game_configuration: iapItems[0].storeId: expected a string, found integer"},
        {"text for a flag", [](json& j) { j["adsTestMode"] = "yes"; },
         "game_configuration: adsTestMode: expected a boolean, found string"},
        {"misspelt member", [](json& j) { j["maxLifes"] = 5; },
         "game_configuration: unknown member \"maxLifes\""},
    };
    TempResources resources;
    for (const auto& c : cases) {
        json document = GoodConfiguration();
        c.spoil(document);
        resources.Write("game_configuration", document.dump(2));
        EXPECT_EQ(ErrorOf<GameConfiguration>("game_configuration"), c.message) << c.name;
    }
}

TEST(MalformedDataTest, TextThatIsNotJsonGivesTheLineAndColumn) {
    struct TextCase {
        const char* text;
        const char* message;
    };
    const TextCase cases[] = {
        {"{\n  \"id\": 7\n  \"width\": 3\n}",
         "Levels/7: not JSON (syntax error at line 3, column 9)"},
        {"{\"id\": 7,", "Levels/7: not JSON (syntax error at line 1, column 10)"},
        {"", "Levels/7: not JSON (syntax error at line 1, column 1)"},
        {"[1, 2] trailing", "Levels/7: not JSON (syntax error at line 1, column 10)"},
    };
    TempResources resources;
    for (const auto& c : cases) {
        resources.Write("Levels/7", c.text);
        EXPECT_EQ(ErrorOf<Level>("Levels/7"), c.message) << c.text;
    }
}

TEST(MalformedDataTest, AFailedLoadLeavesTheCallersValueAlone) {
    TempResources resources;
    resources.Write("Levels/7", GoodLevel().dump());
    // A sound level is loaded first, so that there is a value which a failed load could damage.
    Level level = FileUtils::LoadJsonFile<Level>("Levels/7");
    json bad = GoodLevel();
    bad["id"] = 8;
    // The fault sits in the last tile, so the new id and the five tiles before it are sound. A
    // load that wrote into the caller's level as it went could leave id 8 behind.
    bad["tiles"][5]["type"] = "Nope";
    resources.Write("Levels/7", bad.dump());
    // LoadJsonFile returns its result by value, so when it throws the assignment is not reached
    // and level keeps the first load.
    EXPECT_THROW(level = FileUtils::LoadJsonFile<Level>("Levels/7"), puzzle::LoadError);
    EXPECT_EQ(level.id, 7);
    EXPECT_EQ(level.tiles.size(), 6u);
}

TEST(MalformedDataTest, PathsOutsideTheResourcesAreMissing) {
    TempResources resources;
    // A resource that is not found comes as a LoadError too, with the path as the caller wrote it.
    // FileExists answers false for the same path.
    EXPECT_EQ(ErrorOf<Level>("../Levels/7"), "../Levels/7: resource not found");
    EXPECT_FALSE(FileUtils::FileExists("../Levels/7"));
}

// Numbers beyond a double: the loader names the file and the member like any other fault.
TEST(MalformedDataTest, ANumberTooLargeForADoubleNamesTheMember) {
    // A json value stores a fraction or exponent as a double, which cannot hold 1e400. The case
    // therefore puts a marker string into the document, and the test swaps it for the digits in
    // the dumped text.
    struct HugeCase {
        const char* name;
        bool level;                       // else the configuration
        std::function<void(json&)> mark;  // puts "@HUGE@" where the number goes
        const char* number;
        const char* message;
    };
    // The message repeats the number as it stands in the file, so 1E999 keeps its capital E and
    // -1e400 its sign. 2e308 is just past the largest double, about 1.8e308. The fault is the size
    // of the number whatever the member expects: blockerType takes a name, yet the message is
    // about the range and not the type.
    const HugeCase cases[] = {
        {"limit", true, [](json& j) { j["limit"] = "@HUGE@"; }, "1e400",
         "Levels/7: limit: number 1e400 out of range"},
        {"tile member", true, [](json& j) { j["tiles"][4]["blockerType"] = "@HUGE@"; }, "-1e400",
         "Levels/7: tiles[4].blockerType: number -1e400 out of range"},
        {"list entry", true,
         [](json& j) {
             // Replaces the whole list, so the marker is at index 1 however many colours the
             // fixture has.
             j["availableColors"] = {"ColorBlock1", "@HUGE@"};
         },
         "2e308", "Levels/7: availableColors[1]: number 2e308 out of range"},
        {"goal amount", true, [](json& j) { j["goals"][1]["amount"] = "@HUGE@"; }, "1E999",
         "Levels/7: goals[1].amount: number 1E999 out of range"},
        {"override float", false,
         [](json& j) { j["resolutionOverrides"][0]["zoomLevel"] = "@HUGE@"; }, "1e400",
         "game_configuration: resolutionOverrides[0].zoomLevel: number 1e400 out of range"},
        {"configuration integer", false, [](json& j) { j["maxLives"] = "@HUGE@"; }, "1e400",
         "game_configuration: maxLives: number 1e400 out of range"},
    };
    TempResources resources;
    for (const auto& c : cases) {
        json document = c.level ? GoodLevel() : GoodConfiguration();
        c.mark(document);
        std::string text = document.dump();
        // The 8 is the length of the marker with its two quotes, which must go as well:
        // "limit":"@HUGE@" becomes "limit":1e400. With the quotes left in, the loader would see a
        // string. A mark function that forgot the marker would make find return npos and replace
        // throw.
        text.replace(text.find("\"@HUGE@\""), 8, c.number);
        const char* path = c.level ? "Levels/7" : "game_configuration";
        resources.Write(path, text);
        // The type to load is a template argument and must be fixed at compile time, so the flag
        // picks between two calls.
        const std::string error = c.level ? ErrorOf<Level>(path) : ErrorOf<GameConfiguration>(path);
        EXPECT_EQ(error, c.message) << c.name;
    }
}

// Every number of a file has a range (docs/levels.md); a value outside is refused at load.
TEST(MalformedDataTest, NumbersOutOfTheirRangeAreRefused) {
    // Each value has the right type and only its size is wrong. The two board cases keep the
    // fixture's six tiles, so their tile count is wrong as well; the expected messages show that
    // the range is reported first. For 1000 × 180 the width is named, although the height is also
    // above 16.
    const Case levelCases[] = {
        {"board too wide",
         [](json& j) {
             j["width"] = 1000;
             j["height"] = 180;
         },
         "Levels/7: width: must be between 1 and 16, found 1000"},
        {"board too tall",
         [](json& j) {
             // A width of 1 is within its range, so the height is the member that gets reported.
             j["width"] = 1;
             j["height"] = 50000;
         },
         "Levels/7: height: must be between 1 and 16, found 50000"},
        {"negative goal amount", [](json& j) { j["goals"][1]["amount"] = -3; },
         "Levels/7: goals[1].amount: must be between 1 and 9999, found -3"},
        {"negative score goal", [](json& j) { j["goals"][0]["score"] = -1; },
         "Levels/7: goals[0].score: must be between 1 and 100000000, found -1"},
        {"negative penalty", [](json& j) { j["penalty"] = -2; },
         "Levels/7: penalty: must be between 0 and 999, found -2"},
        {"negative collectable chance", [](json& j) { j["collectableChance"] = -5; },
         "Levels/7: collectableChance: must be between 0 and 100, found -5"},
        {"collectable chance over 100", [](json& j) { j["collectableChance"] = 101; },
         "Levels/7: collectableChance: must be between 0 and 100, found 101"},
        {"no moves", [](json& j) { j["limit"] = 0; },
         "Levels/7: limit: must be between 1 and 9999, found 0"},
        {"negative star score", [](json& j) { j["score1"] = -10; },
         "Levels/7: score1: must be between 0 and 100000000, found -10"},
        {"level number 0", [](json& j) { j["id"] = 0; },
         "Levels/7: id: must be between 1 and 999999, found 0"},
        {"200 000 goals",
         [](json& j) {
             // Collected in a separate array, so that j["goals"][0] stays in place as the source
             // of the copies until the list is replaced.
             json goals = json::array();
             for (int i = 0; i < 200000; ++i)
                 goals.push_back(j["goals"][0]);
             // Each entry is a valid score goal; only their number, 200000 against a limit of 16,
             // is at fault.
             j["goals"] = goals;
         },
         "Levels/7: goals: at most 16 entries, found 200000"},
    };
    // The bounds themselves are allowed: the fixture's canvasScalingMatch of 1 loads, while 1.5 is
    // refused. A defaultZoomLevel of -1 is an integer in the JSON, yet it is accepted as a number
    // for a float and fails only on its range. timeToNextLife and extraMovesCost are not in the
    // fixture, so their cases add them.
    const Case configurationCases[] = {
        {"negative lives", [](json& j) { j["maxLives"] = -5; },
         "game_configuration: maxLives: must be between 1 and 99, found -5"},
        {"no time to a life", [](json& j) { j["timeToNextLife"] = 0; },
         "game_configuration: timeToNextLife: must be between 1 and 604800, found 0"},
        {"negative price", [](json& j) { j["extraMovesCost"] = -100; },
         "game_configuration: extraMovesCost: must be between 0 and 100000000, found -100"},
        {"group of one", [](json& j) { j["boosterNeededMatches"]["Dynamite"] = 1; },
         "game_configuration: boosterNeededMatches.Dynamite: must be between 2 and 999, found 1"},
        {"negative score override", [](json& j) { j["tileScoreOverrides"][0]["score"] = -30; },
         "game_configuration: tileScoreOverrides[0].score: must be between 0 and 100000, found "
         "-30"},
        {"canvas match over 1",
         [](json& j) { j["resolutionOverrides"][0]["canvasScalingMatch"] = 1.5; },
         "game_configuration: resolutionOverrides[0].canvasScalingMatch: must be between 0 and "
         "1, found 1.5"},
        {"negative zoom", [](json& j) { j["defaultZoomLevel"] = -1; },
         "game_configuration: defaultZoomLevel: must be between 0 and 100, found -1"},
        {"discount over 100", [](json& j) { j["iapItems"][0]["discount"] = 150; },
         "game_configuration: iapItems[0].discount: must be between 0 and 100, found 150"},
    };
    // Both loops share these resources but write to different paths, so the last spoiled level
    // does not affect the configuration loads.
    TempResources resources;
    for (const auto& c : levelCases) {
        json document = GoodLevel();
        c.spoil(document);
        resources.Write("Levels/7", document.dump());
        EXPECT_EQ(ErrorOf<Level>("Levels/7"), c.message) << c.name;
    }
    for (const auto& c : configurationCases) {
        json document = GoodConfiguration();
        c.spoil(document);
        resources.Write("game_configuration", document.dump());
        EXPECT_EQ(ErrorOf<GameConfiguration>("game_configuration"), c.message) << c.name;
    }
}
