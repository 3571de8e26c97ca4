/*
 * Builds a Level from a parsed document: member names are checked first, then the members are read
 * one after another, and Check finally tests the rules that need the finished level. ReadTile and
 * ReadGoal run once per list element and let "$type" choose the concrete class. An absent member
 * keeps the default of its data class; Check refuses the defaults a level cannot be played with,
 * such as width 0 or an empty colour list. Faults leave as exceptions, so a caller never receives
 * a half-read level.
 */
#include "puzzle/level/LevelJson.h"

#include "puzzle/level/BlockTile.h"
#include "puzzle/level/BoosterTile.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/DataRanges.h"
#include "puzzle/level/ReachScoreGoal.h"

namespace puzzle {

namespace {

// These tags are compared whole with the "$type" strings of the files, so changing one makes files
// that use the old text unreadable.
constexpr std::string_view kBlockTile = "Brickfall.Game.Common.BlockTile";
constexpr std::string_view kBoosterTile = "Brickfall.Game.Common.BoosterTile";
constexpr std::string_view kReachScoreGoal = "Brickfall.Game.Common.ReachScoreGoal";
constexpr std::string_view kCollectBlockGoal = "Brickfall.Game.Common.CollectBlockGoal";
constexpr std::string_view kCollectBlockerGoal = "Brickfall.Game.Common.CollectBlockerGoal";

// The most tiles a file may list: those of the largest board (the count for the level's own
// size is checked after reading).
constexpr auto kMaxTiles =
    static_cast<size_t>(DataRanges::kBoardSide.hi * DataRanges::kBoardSide.hi);

}  // namespace

Level LevelJson::Read(const JsonReader& reader, const JsonReader::Json& document) {
    reader.CheckObject(
        document, "",
        {"id", "width", "height", "tiles", "limitType", "limit", "penalty", "goals",
         "availableColors", "score1", "score2", "score3", "awardBoostersWithRemainingMoves",
         "awardedBoosterType", "collectableChance", "availableBoosters"});
    Level level;
    reader.ReadMember(document, "", "id", level.id, DataRanges::kLevelId);
    // Width and height are read without a range because Check has a plainer message for zero and
    // negative sizes.
    reader.ReadMember(document, "", "width", level.width);
    reader.ReadMember(document, "", "height", level.height);
    // The size is not yet verified here, so the cap comes from the largest board and bounds the
    // work whatever the file claims. Without this member the list stays empty, which Check
    // refuses.
    if (auto it = document.find("tiles"); it != document.end())
        reader.ReadList(
            *it, "tiles", level.tiles, kMaxTiles,
            [&](const auto& value, const auto& path) { return ReadTile(reader, value, path); });
    reader.ReadMember(document, "", "limitType", level.limitType);
    reader.ReadMember(document, "", "limit", level.limit, DataRanges::kLimit);
    reader.ReadMember(document, "", "penalty", level.penalty, DataRanges::kPenalty);
    if (auto it = document.find("goals"); it != document.end())
        reader.ReadList(
            *it, "goals", level.goals, DataRanges::kMaxGoals,
            [&](const auto& value, const auto& path) { return ReadGoal(reader, value, path); });
    if (auto it = document.find("availableColors"); it != document.end())
        reader.ReadList(*it, "availableColors", level.availableColors,
                        DataRanges::kMaxAvailableColors, [&](const auto& value, const auto& path) {
                            // Read either sets the colour or throws, so this initial value never
                            // reaches the list.
                            ColorBlockType color{};
                            reader.Read(value, path, color);
                            return color;
                        });
    reader.ReadMember(document, "", "score1", level.score1);
    reader.ReadMember(document, "", "score2", level.score2);
    reader.ReadMember(document, "", "score3", level.score3);
    reader.ReadMember(document, "", "awardBoostersWithRemainingMoves",
                      level.awardBoostersWithRemainingMoves);
    reader.ReadMember(document, "", "awardedBoosterType", level.awardedBoosterType);
    reader.ReadMember(document, "", "collectableChance", level.collectableChance,
                      DataRanges::kPercent);
    // Only the names in the file enter the map. A type left out is not taken as false; Check
    // reports it as missing.
    reader.ReadMember(document, "", "availableBoosters", level.availableBoosters);
    // Has to come last, since it compares members with each other, such as the tile count with the
    // board size.
    Check(reader, level);
    return level;
}

std::unique_ptr<LevelTile> LevelJson::ReadTile(const JsonReader& reader,
                                               const JsonReader::Json& value,
                                               const std::string& path) {
    // Both tile classes allow the same members, so the names can be checked before the tag is
    // known; ReadGoal has to do it the other way round.
    reader.CheckObject(value, path, {"$type", "blockerType", "type"});
    const auto& tag = reader.TypeTag(value, path);
    std::unique_ptr<LevelTile> tile;
    if (tag == kBlockTile) {
        // Held by its concrete type while `type` is read, because LevelTile has no such field, and
        // then moved into the base pointer.
        auto block = std::make_unique<BlockTile>();
        reader.ReadMember(value, path, "type", block->type);
        tile = std::move(block);
    } else if (tag == kBoosterTile) {
        auto booster = std::make_unique<BoosterTile>();
        reader.ReadMember(value, path, "type", booster->type);
        tile = std::move(booster);
    } else {
        // Fail does not return, so `tile` is set whenever the code below uses it.
        reader.Fail(JsonReader::Member(path, "$type"), "unknown tile class \"" + tag + "\"");
    }
    reader.ReadMember(value, path, "blockerType", tile->blockerType);
    return tile;
}

std::unique_ptr<Goal> LevelJson::ReadGoal(const JsonReader& reader, const JsonReader::Json& value,
                                          const std::string& path) {
    // The tag comes first because each goal class allows different members: an "amount" in a score
    // goal is refused as unknown. TypeTag also refuses a value that is not an object.
    const auto& tag = reader.TypeTag(value, path);
    if (tag == kReachScoreGoal) {
        reader.CheckObject(value, path, {"$type", "score"});
        auto goal = std::make_unique<ReachScoreGoal>();
        reader.ReadMember(value, path, "score", goal->score, DataRanges::kGoalScore);
        return goal;
    }
    if (tag == kCollectBlockGoal) {
        reader.CheckObject(value, path, {"$type", "blockType", "amount"});
        auto goal = std::make_unique<CollectBlockGoal>();
        reader.ReadMember(value, path, "blockType", goal->blockType);
        reader.ReadMember(value, path, "amount", goal->amount, DataRanges::kGoalAmount);
        return goal;
    }
    if (tag == kCollectBlockerGoal) {
        reader.CheckObject(value, path, {"$type", "blockerType", "amount"});
        auto goal = std::make_unique<CollectBlockerGoal>();
        reader.ReadMember(value, path, "blockerType", goal->blockerType);
        reader.ReadMember(value, path, "amount", goal->amount, DataRanges::kGoalAmount);
        return goal;
    }
    // Reached when no tag matched. Fail is [[noreturn]], so no return statement has to follow.
    reader.Fail(JsonReader::Member(path, "$type"), "unknown goal class \"" + tag + "\"");
}

void LevelJson::Check(const JsonReader& reader, const Level& level) {
    // Tested before the range so that zero or a negative size gets the simpler message; an absent
    // member ends here too, as its default is 0.
    if (level.width <= 0)
        reader.Fail("width", "must be positive, found " + std::to_string(level.width));
    if (level.height <= 0)
        reader.Fail("height", "must be positive, found " + std::to_string(level.height));
    reader.CheckRange("width", level.width, DataRanges::kBoardSide);
    reader.CheckRange("height", level.height, DataRanges::kBoardSide);
    // Both sides have passed their range by now, and the product is taken in 64 bits. A 9 by 9
    // board needs 81 tiles; with 80 the message gives both numbers.
    const auto cells = int64_t(level.width) * level.height;
    if (int64_t(level.tiles.size()) != cells)
        reader.Fail("tiles", "expected width × height = " + std::to_string(cells) +
                                 " entries, found " + std::to_string(level.tiles.size()));
    if (level.availableColors.empty())
        reader.Fail("availableColors", "must not be empty");
    // An entry must exist for each type, whether true or false, so later lookups find all of them.
    for (BoosterType type : EnumValues<BoosterType>())
        if (!level.availableBoosters.contains(type))
            reader.Fail("availableBoosters", "missing \"" + std::string(EnumName(type)) + "\"");
    // Also catches a file without score3, whose default of 0 would let StarsFor give three stars
    // for a score of 0.
    if (level.score3 <= 0)
        reader.Fail("score3", "must be positive, found " + std::to_string(level.score3));
    reader.CheckRange("score1", level.score1, DataRanges::kStarScore);
    reader.CheckRange("score2", level.score2, DataRanges::kStarScore);
    reader.CheckRange("score3", level.score3, DataRanges::kStarScore);
}

}  // namespace puzzle
