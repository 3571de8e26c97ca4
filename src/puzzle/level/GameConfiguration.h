#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/BlockerType.h"
#include "puzzle/level/BoosterType.h"
#include "puzzle/level/IapItem.h"
#include "puzzle/level/ResolutionOverride.h"
#include "puzzle/level/TileScoreOverride.h"

namespace puzzle {

// The game-wide tuning values ("game_configuration"). A new configuration holds the built-in
// values, which stay wherever the file gives none.
class GameConfiguration {
  public:
    int32_t maxLives = 0;
    // Seconds until one life is restored.
    int32_t timeToNextLife = 0;
    int32_t livesRefillCost = 0;
    int32_t initialCoins = 0;
    // Moves or seconds granted, and their coin price, when a lost level is continued.
    int32_t numExtraMoves = 0;
    int32_t extraMovesCost = 0;
    int32_t numExtraTime = 0;
    int32_t extraTimeCost = 0;
    // Score of a destroyed tile or blocker without an override.
    int32_t defaultTileScore = 0;
    std::vector<std::unique_ptr<TileScoreOverride>> tileScoreOverrides;
    // Smallest group that leaves a booster of each type.
    std::map<BoosterType, int32_t> boosterNeededMatches{{BoosterType::HorizontalBomb, 5},
                                                        {BoosterType::VerticalBomb, 5},
                                                        {BoosterType::Dynamite, 6},
                                                        {BoosterType::ColorBomb, 7}};
    // Booster shop pack sizes and prices; no screen sells boosters.
    std::map<BoosterType, int32_t> ingameBoosterAmount{{BoosterType::HorizontalBomb, 1},
                                                       {BoosterType::VerticalBomb, 1},
                                                       {BoosterType::Dynamite, 1},
                                                       {BoosterType::ColorBomb, 1}};
    std::map<BoosterType, int32_t> ingameBoosterCost{{BoosterType::HorizontalBomb, 100},
                                                     {BoosterType::VerticalBomb, 100},
                                                     {BoosterType::Dynamite, 100},
                                                     {BoosterType::ColorBomb, 100}};
    float defaultZoomLevel = 0;
    // Width/height match of the UI canvas scaler.
    float defaultCanvasScalingMatch = 0;
    std::vector<ResolutionOverride> resolutionOverrides;
    std::string adsGameIdIos;
    std::string adsGameIdAndroid;
    bool adsTestMode = false;
    int32_t rewardedAdCoins = 0;
    std::vector<IapItem> iapItems;

    // Score of a destroyed block: the first BlockScore of its type, else defaultTileScore.
    int32_t GetScore(BlockType type) const;
    // Score of a destroyed booster: the first BoosterScore of its type, else defaultTileScore.
    int32_t GetScore(BoosterType type) const;
    // The first BlockerScore of the type, else defaultTileScore.
    int32_t GetBlockerScore(BlockerType type) const;
    // Camera zoom for the device's screen: the first override of exactly its size, else
    // defaultZoomLevel.
    float GetZoomLevel() const;
    // Canvas width/height match for a screen size, by the same rule as the zoom.
    float GetCanvasScalingMatch(int screenWidth, int screenHeight) const;

  private:
    const ResolutionOverride* FindResolutionOverride(int screenWidth, int screenHeight) const;
};

}  // namespace puzzle
