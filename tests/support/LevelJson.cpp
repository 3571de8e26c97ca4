/*
 * Builds level files as JSON values in memory, with fixed defaults around the few members a test
 * chooses.
 */
#include "LevelJson.h"

#include <utility>

using nlohmann::json;

json BlockTileJson(const char* type, const char* blocker) {
    return json{
        {"$type", "Brickfall.Game.Common.BlockTile"}, {"blockerType", blocker}, {"type", type}};
}

// In nlohmann's braced lists, a list becomes an object only if every element is a pair starting
// with a string; so availableColors stays an array and availableBoosters becomes an object.
json LevelJson(int id, int width, int height, json tiles, json goals) {
    return json{
        {"id", id},
        {"width", width},
        {"height", height},
        {"tiles", std::move(tiles)},
        {"limitType", "Moves"},
        {"limit", 20},
        {"penalty", 0},
        {"goals", std::move(goals)},
        {"availableColors", {"ColorBlock1", "ColorBlock2", "ColorBlock3"}},
        {"score1", 100},
        {"score2", 300},
        {"score3", 500},
        {"awardBoostersWithRemainingMoves", false},
        {"awardedBoosterType", "HorizontalBomb"},
        {"collectableChance", 0},
        {"availableBoosters",
         {{"HorizontalBomb", true},
          {"VerticalBomb", true},
          {"Dynamite", true},
          {"ColorBomb", true}}},
    };
}
