/*
 * Builds a GameConfiguration from a parsed JSON document. Read checks the member names, starts
 * from the built-in values and overwrites those the document gives, each number held to its range
 * in DataRanges. The three lists go through ReadList, which calls back into ReadOverride,
 * ReadResolution or ReadIapItem for an entry, and those follow the same pattern of check, then
 * read. The path passed along grows with the nesting, so that a fault can name the member it came
 * from.
 */
#include "puzzle/level/GameConfigurationJson.h"

#include "puzzle/level/BlockScore.h"
#include "puzzle/level/BlockerScore.h"
#include "puzzle/level/BoosterScore.h"
#include "puzzle/level/DataRanges.h"

namespace puzzle {

namespace {

// The $type texts by which a file picks the class of a score override. They are compared whole and
// are part of the file format, so they must stay as they are even if the C++ classes are renamed
// or moved.
constexpr std::string_view kBlockScore = "Brickfall.Game.Common.BlockScore";
constexpr std::string_view kBlockerScore = "Brickfall.Game.Common.BlockerScore";
constexpr std::string_view kBoosterScore = "Brickfall.Game.Common.BoosterScore";

// An override of class T with its score and type.
template <typename T>
std::unique_ptr<TileScoreOverride> ReadTyped(const JsonReader& reader,
                                             const JsonReader::Json& value,
                                             const std::string& path) {
    // T needs a score and a type member. The enumeration of T's type decides which names the file
    // may use: "Ice" fits a BlockerScore but not a BlockScore. Without a type in the file the
    // entry keeps the default of its class, such as Block1 for a BlockScore.
    auto entry = std::make_unique<T>();
    reader.ReadMember(value, path, "score", entry->score, DataRanges::kTileScore);
    reader.ReadMember(value, path, "type", entry->type);
    return entry;
}

}  // namespace

GameConfiguration GameConfigurationJson::Read(const JsonReader& reader,
                                              const JsonReader::Json& document) {
    // Names the same members as the reads below; a new setting has to be added in both places.
    reader.CheckObject(document, "",
                       {"maxLives",
                        "timeToNextLife",
                        "livesRefillCost",
                        "initialCoins",
                        "numExtraMoves",
                        "extraMovesCost",
                        "numExtraTime",
                        "extraTimeCost",
                        "defaultTileScore",
                        "tileScoreOverrides",
                        "boosterNeededMatches",
                        "ingameBoosterAmount",
                        "ingameBoosterCost",
                        "defaultZoomLevel",
                        "defaultCanvasScalingMatch",
                        "resolutionOverrides",
                        "adsGameIdIos",
                        "adsGameIdAndroid",
                        "adsTestMode",
                        "rewardedAdCoins",
                        "iapItems"});
    // Holds the built-in values from here on, so a file without boosterNeededMatches keeps groups
    // of 5, 5, 6 and 7.
    GameConfiguration config;
    reader.ReadMember(document, "", "maxLives", config.maxLives, DataRanges::kMaxLives);
    reader.ReadMember(document, "", "timeToNextLife", config.timeToNextLife,
                      DataRanges::kTimeToNextLife);
    reader.ReadMember(document, "", "livesRefillCost", config.livesRefillCost, DataRanges::kCoins);
    reader.ReadMember(document, "", "initialCoins", config.initialCoins, DataRanges::kCoins);
    reader.ReadMember(document, "", "numExtraMoves", config.numExtraMoves, DataRanges::kExtraMoves);
    reader.ReadMember(document, "", "extraMovesCost", config.extraMovesCost, DataRanges::kCoins);
    reader.ReadMember(document, "", "numExtraTime", config.numExtraTime, DataRanges::kExtraTime);
    reader.ReadMember(document, "", "extraTimeCost", config.extraTimeCost, DataRanges::kCoins);
    reader.ReadMember(document, "", "defaultTileScore", config.defaultTileScore,
                      DataRanges::kTileScore);
    // ReadList needs the list itself, so the member is looked up first; when the file has none,
    // the vector stays empty and every score is defaultTileScore.
    if (auto it = document.find("tileScoreOverrides"); it != document.end())
        reader.ReadList(
            *it, "tileScoreOverrides", config.tileScoreOverrides, DataRanges::kMaxListEntries,
            [&](const auto& value, const auto& path) { return ReadOverride(reader, value, path); });
    // The range applies to the group size of each booster: 2 is the least accepted, so a single
    // block can't be set to leave a booster.
    reader.ReadMember(document, "", "boosterNeededMatches", config.boosterNeededMatches,
                      DataRanges::kNeededMatches);
    reader.ReadMember(document, "", "ingameBoosterAmount", config.ingameBoosterAmount,
                      DataRanges::kBoosterAmount);
    reader.ReadMember(document, "", "ingameBoosterCost", config.ingameBoosterCost,
                      DataRanges::kCoins);
    reader.ReadMember(document, "", "defaultZoomLevel", config.defaultZoomLevel, DataRanges::kZoom);
    reader.ReadMember(document, "", "defaultCanvasScalingMatch", config.defaultCanvasScalingMatch,
                      DataRanges::kCanvasMatch);
    // The lambda only carries the reader along; ReadList supplies the entry and its path.
    if (auto it = document.find("resolutionOverrides"); it != document.end())
        reader.ReadList(*it, "resolutionOverrides", config.resolutionOverrides,
                        DataRanges::kMaxListEntries, [&](const auto& value, const auto& path) {
                            return ReadResolution(reader, value, path);
                        });
    reader.ReadMember(document, "", "adsGameIdIos", config.adsGameIdIos);
    reader.ReadMember(document, "", "adsGameIdAndroid", config.adsGameIdAndroid);
    reader.ReadMember(document, "", "adsTestMode", config.adsTestMode);
    // An ad reward shares the range of prices and initial coins, whose top of 100000000 fits an
    // int32_t.
    reader.ReadMember(document, "", "rewardedAdCoins", config.rewardedAdCoins, DataRanges::kCoins);
    if (auto it = document.find("iapItems"); it != document.end())
        reader.ReadList(
            *it, "iapItems", config.iapItems, DataRanges::kMaxListEntries,
            [&](const auto& value, const auto& path) { return ReadIapItem(reader, value, path); });
    return config;
}

std::unique_ptr<TileScoreOverride> GameConfigurationJson::ReadOverride(
    const JsonReader& reader, const JsonReader::Json& value, const std::string& path) {
    // The three classes have the same members, which lets this check run before the class is
    // known.
    reader.CheckObject(value, path, {"$type", "score", "type"});
    const auto& tag = reader.TypeTag(value, path);
    // The tag chooses the C++ class, and GetScore and GetBlockerScore later find the entry by that
    // class. A new kind of override needs a tag and a branch here.
    if (tag == kBlockScore)
        return ReadTyped<BlockScore>(reader, value, path);
    if (tag == kBlockerScore)
        return ReadTyped<BlockerScore>(reader, value, path);
    if (tag == kBoosterScore)
        return ReadTyped<BoosterScore>(reader, value, path);
    // Fail throws, which is why no return follows it.
    reader.Fail(JsonReader::Member(path, "$type"), "unknown score override class \"" + tag + "\"");
}

ResolutionOverride GameConfigurationJson::ReadResolution(const JsonReader& reader,
                                                         const JsonReader::Json& value,
                                                         const std::string& path) {
    reader.CheckObject(value, path, {"name", "width", "height", "zoomLevel", "canvasScalingMatch"});
    ResolutionOverride entry;
    reader.ReadMember(value, path, "name", entry.name);
    // Width and height together are the key of the later lookup, which takes the first entry equal
    // in both; the name plays no part in it. An entry sets both zoom and canvas match for its
    // size, so one meant to change just the zoom should still give the canvas match it wants.
    reader.ReadMember(value, path, "width", entry.width, DataRanges::kScreenSide);
    reader.ReadMember(value, path, "height", entry.height, DataRanges::kScreenSide);
    reader.ReadMember(value, path, "zoomLevel", entry.zoomLevel, DataRanges::kZoom);
    reader.ReadMember(value, path, "canvasScalingMatch", entry.canvasScalingMatch,
                      DataRanges::kCanvasMatch);
    return entry;
}

IapItem GameConfigurationJson::ReadIapItem(const JsonReader& reader, const JsonReader::Json& value,
                                           const std::string& path) {
    reader.CheckObject(value, path,
                       {"storeId", "numCoins", "discount", "mostPopular", "bestValue", "coinIcon"});
    IapItem item;
    reader.ReadMember(value, path, "storeId", item.storeId);
    reader.ReadMember(value, path, "numCoins", item.numCoins, DataRanges::kCoins);
    // A whole percent: 25 means 25, and 101 is refused.
    reader.ReadMember(value, path, "discount", item.discount, DataRanges::kPercent);
    // The two flags are read independently, so one row may carry both.
    reader.ReadMember(value, path, "mostPopular", item.mostPopular);
    reader.ReadMember(value, path, "bestValue", item.bestValue);
    // Given by name, as listed in EnumInfo for CoinIcon, for instance "MediumLarge".
    reader.ReadMember(value, path, "coinIcon", item.coinIcon);
    return item;
}

}  // namespace puzzle
