/*
 * Reduces the results of one level's plays to summary figures in a single constructor. One pass
 * over the plays gathers counts and sums, which are then divided by the number of plays. Figures
 * about wins alone need sorted lists, so they come last and stay zero when nothing was won.
 */
#include "levels/LevelStats.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {

constexpr double kZ95 = 1.959963984540054;

// The nearest-rank percentile `p` of sorted values (not empty).
int NearestRank(const std::vector<int>& sorted, int p) {
    // Ranks count from 1: with 25 values and p = 10, 2.5 rounds up to rank 3, index 2. The floor
    // of 1 keeps p = 0 from indexing before the start.
    const auto rank =
        static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::max<size_t>(rank, 1) - 1];
}

}  // namespace

LevelStats::LevelStats(int levelNumber, const std::vector<PlayResult>& results)
    : level(levelNumber), plays(static_cast<int>(results.size())) {
    std::vector<int> left, wonScores;
    double score = 0, made = 0, used = 0, shuffles = 0;
    for (const PlayResult& r : results) {
        if (r.won) {
            ++wins;
            left.push_back(r.left);
            wonScores.push_back(r.score);
            // A negative count would wrap to a huge index once cast, so it is counted as 0.
            const auto k = static_cast<size_t>(std::max(0, r.used));
            if (usedOnWins.size() <= k)
                usedOnWins.resize(k + 1, 0);
            ++usedOnWins[k];
        }
        stalled += r.stalled ? 1 : 0;
        ++stars[static_cast<size_t>(std::clamp(r.stars, 0, 3))];
        score += r.score;
        made += r.boostersMade;
        used += r.boostersUsed;
        shuffles += r.reshuffles;
    }
    // Without plays every figure keeps its zero initializer, and the divisions by n below are
    // avoided.
    if (plays == 0)
        return;
    const double n = plays;
    winRate = wins / n;
    const double z2 = kZ95 * kZ95;
    // For 50 wins in 100 plays the centre is 0.5 and the half width about 0.096, so the interval
    // is about 0.404 to 0.596.
    const double centre = (winRate + z2 / (2 * n)) / (1 + z2 / n);
    const double half =
        kZ95 * std::sqrt(winRate * (1 - winRate) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    winLow = std::max(0.0, centre - half);
    winHigh = std::min(1.0, centre + half);
    meanScore = score / n;
    boostersMade = made / n;
    boostersUsed = used / n;
    reshuffles = shuffles / n;
    // Both lists grow together on each win, so this one test also guards the percentiles of
    // wonScores.
    if (!left.empty()) {
        std::sort(left.begin(), left.end());
        double sum = 0;
        for (int l : left)
            sum += l;
        leftMean = sum / static_cast<double>(left.size());
        leftP10 = NearestRank(left, 10);
        std::sort(wonScores.begin(), wonScores.end());
        for (size_t i = 0; i < winScores.size(); ++i)
            winScores[i] = NearestRank(wonScores, kWinScorePercentiles[i]);
    }
}

}  // namespace levels
