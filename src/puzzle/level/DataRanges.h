#pragma once
#include <cstddef>

#include "puzzle/level/JsonReader.h"

namespace puzzle {

// The values that the numbers of the level files and of the game configuration may take (listed
// in docs/levels.md). A number outside its range, or a list longer than its bound, is refused
// when the file loads, naming the file and the member; a member the file leaves out keeps its
// built-in value.
struct DataRanges {
    using Range = JsonReader::Range;

    // Level files.
    static constexpr Range kLevelId{1, 999999};
    static constexpr Range kBoardSide{1, 16};  // width and height
    static constexpr Range kLimit{1, 9999};    // moves, or seconds
    static constexpr Range kPenalty{0, 999};
    static constexpr size_t kMaxGoals = 16;
    static constexpr Range kGoalAmount{1, 9999};
    static constexpr Range kGoalScore{1, 100000000};
    static constexpr size_t kMaxAvailableColors = 64;
    static constexpr Range kStarScore{0, 100000000};  // score1, score2, score3
    static constexpr Range kPercent{0, 100};          // collectableChance, a shop row's discount

    // The game configuration.
    static constexpr Range kMaxLives{1, 99};
    static constexpr Range kTimeToNextLife{1, 604800};  // seconds: up to a week
    static constexpr Range kCoins{0, 100000000};        // prices, initial coins, coin rewards
    static constexpr Range kExtraMoves{0, 999};
    static constexpr Range kExtraTime{0, 3600};
    static constexpr Range kTileScore{0, 100000};
    static constexpr Range kNeededMatches{2, 999};
    static constexpr Range kBoosterAmount{0, 999};
    static constexpr Range kZoom{0, 100};
    static constexpr Range kCanvasMatch{0, 1};
    static constexpr Range kScreenSide{0, 100000};  // pixels of a resolution override
    static constexpr size_t kMaxListEntries = 256;  // score overrides, resolutions, shop rows
};

}  // namespace puzzle
