#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "puzzle/level/BoosterType.h"
#include "puzzle/level/ColorBlockType.h"
#include "puzzle/level/Goal.h"
#include "puzzle/level/LevelTile.h"
#include "puzzle/level/LimitType.h"

namespace puzzle {

// One level file ("Levels/" + number).
class Level {
  public:
    // Level number; progress stores id + 1 as the next level.
    int32_t id = 0;
    int32_t width = 0;
    int32_t height = 0;
    // width × height cells, row-major from the top: cell (x, y) is tiles[x + y × width].
    std::vector<std::unique_ptr<LevelTile>> tiles;
    LimitType limitType = LimitType::Moves;
    // Moves or seconds.
    int32_t limit = 0;
    // Moves or seconds taken for a tap on a block without a match; 0: no penalty.
    int32_t penalty = 0;
    // All must be complete to win.
    std::vector<std::unique_ptr<Goal>> goals;
    // Colours of random blocks, refills and the colour bomb; a colour listed twice is drawn
    // twice as often. Never empty in a loaded level.
    std::vector<ColorBlockType> availableColors;
    // Star thresholds and progress-bar marks; score3 is positive in a loaded level.
    int32_t score1 = 0;
    int32_t score2 = 0;
    int32_t score3 = 0;
    // The most stars a level gives.
    static constexpr int kMaxStars = 3;
    // Stars earned by a winning score: 0 below score1, then one for each threshold reached.
    int StarsFor(int32_t score) const {
        return score >= score3 ? kMaxStars : score >= score2 ? 2 : score >= score1 ? 1 : 0;
    }
    // A won moves level turns each remaining move into a booster of awardedBoosterType.
    bool awardBoostersWithRemainingMoves = false;
    BoosterType awardedBoosterType = BoosterType::HorizontalBomb;
    // Percent chance that a new block is a collectable while more are needed.
    int32_t collectableChance = 0;
    // Which in-game booster buttons are shown; a loaded level holds all four types.
    std::map<BoosterType, bool> availableBoosters;
};

}  // namespace puzzle
