#pragma once
#include <array>
#include <vector>

#include "levels/PlayResult.h"

namespace levels {

// The statistics of many plays of one level.
class LevelStats {
  public:
    LevelStats(int level, const std::vector<PlayResult>& plays);

    int level = 0;
    int plays = 0;
    int wins = 0;
    int stalled = 0;
    double winRate = 0;
    // The 95% Wilson score interval of the win rate.
    double winLow = 0;
    double winHigh = 0;
    // Plays that ended with 0, 1, 2 and 3 stars.
    std::array<int, 4> stars{};
    // Moves or seconds left on wins: mean and 10th percentile.
    double leftMean = 0;
    int leftP10 = 0;
    double meanScore = 0;
    // Scores on wins at the percentiles of kWinScorePercentiles (nearest rank): where the star
    // thresholds of the level fall for players who win it.
    static constexpr std::array<int, 5> kWinScorePercentiles{5, 25, 50, 75, 90};
    std::array<int, 5> winScores{};
    double boostersMade = 0;
    double boostersUsed = 0;
    double reshuffles = 0;
    // Wins by moves or seconds used: entry k counts the wins that used k. Its running sum over
    // the plays is the win rate the level would have with each smaller limit.
    std::vector<int> usedOnWins;
};

}  // namespace levels
