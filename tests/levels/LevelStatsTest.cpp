/*
 * Feeds hand-made lists of plays to LevelStats and checks the figures its constructor works out:
 * win rate with its interval, means over all plays, and figures taken from wins alone. Plays()
 * gives lists of uniform wins and losses, so that the means can be done by hand. Where single
 * values matter, the tests fill in PlayResult fields themselves.
 */
#include "levels/LevelStats.h"

#include <gtest/gtest.h>

using levels::LevelStats;
using levels::PlayResult;

namespace {

// Win i earns 1, 2 or 3 stars in turn and leaves i + 1 moves, while a loss has no stars and no
// moves left. The 100 and 50 points, the 2 boosters per win and the 1 reshuffle per loss feed the
// means below.
std::vector<PlayResult> Plays(int wins, int losses) {
    std::vector<PlayResult> plays;
    for (int i = 0; i < wins; ++i)
        plays.push_back({true, 1 + i % 3, i + 1, 100, 10, 2, 1, 0, false});
    for (int i = 0; i < losses; ++i)
        plays.push_back({false, 0, 0, 50, 20, 0, 0, 1, false});
    return plays;
}

}  // namespace

TEST(LevelStatsTest, WilsonIntervalAndCounts) {
    struct Case {
        int wins, losses;
        double rate, low, high;
    };
    // The bounds agree with the 95% Wilson interval. For 10 wins of 10 the low end is 10 / (10 +
    // 1.96²) = 0.7225, so a perfect record still leaves doubt.
    const Case cases[] = {
        {10, 0, 1.0, 0.7225, 1.0},
        {0, 10, 0.0, 0.0, 0.2775},
        {50, 50, 0.5, 0.4038, 0.5962},
        {900, 100, 0.9, 0.8798, 0.9171},
    };
    for (const auto& c : cases) {
        const LevelStats s(4, Plays(c.wins, c.losses));
        SCOPED_TRACE(c.wins);
        EXPECT_EQ(s.plays, c.wins + c.losses);
        EXPECT_EQ(s.wins, c.wins);
        EXPECT_DOUBLE_EQ(s.winRate, c.rate);
        EXPECT_NEAR(s.winLow, c.low, 1e-4);
        EXPECT_NEAR(s.winHigh, c.high, 1e-4);
        EXPECT_EQ(s.stars[0], c.losses);
    }
}

TEST(LevelStatsTest, LeftOnWinsMeanAndTenthPercentile) {
    // Wins leave 1..20 moves; losses do not count.
    const LevelStats s(1, Plays(20, 5));
    EXPECT_DOUBLE_EQ(s.leftMean, 10.5);
    // Nearest rank: 10% of 20 wins is the 2nd smallest value, and the values are 1 to 20.
    EXPECT_EQ(s.leftP10, 2);
    EXPECT_DOUBLE_EQ(s.meanScore, (20 * 100 + 5 * 50) / 25.0);
    EXPECT_DOUBLE_EQ(s.boostersMade, 40 / 25.0);
    EXPECT_DOUBLE_EQ(s.reshuffles, 5 / 25.0);
    EXPECT_EQ(s.stars[1] + s.stars[2] + s.stars[3], 20);
}

TEST(LevelStatsTest, WinsCountedByMovesUsed) {
    std::vector<PlayResult> plays(6);
    // Entry n of usedOnWins counts the wins that took n moves, so the list ends at the largest, 7,
    // and has eight entries. Counting the loss with 9 would stretch it to ten.
    const int used[] = {4, 2, 4, 7};
    for (size_t i = 0; i < 4; ++i) {
        plays[i].won = true;
        plays[i].used = used[i];
    }
    // A loss carries no moves used.
    plays[4].used = 9;
    const LevelStats s(1, plays);
    EXPECT_EQ(s.usedOnWins, (std::vector<int>{0, 0, 1, 0, 2, 0, 0, 1}));
    EXPECT_TRUE(LevelStats(1, Plays(0, 3)).usedOnWins.empty());
}

TEST(LevelStatsTest, NoPlaysNoFigures) {
    const LevelStats s(1, {});
    EXPECT_EQ(s.plays, 0);
    EXPECT_EQ(s.winRate, 0);
    EXPECT_EQ(s.leftP10, 0);
}

TEST(LevelStatsTest, ScoresOnWinsByPercentileIgnoreLosses) {
    // Twenty wins scoring 10, 20, …, 200 in shuffled order, and high-scoring losses.
    std::vector<PlayResult> plays;
    for (int i = 0; i < 20; ++i) {
        plays.push_back({});
        plays.back().won = true;
        // 7 and 20 share no factor, so i * 7 % 20 meets 0 to 19 once each: the scores start 10,
        // 80, 150, 20.
        plays.back().score = 10 * (1 + (i * 7) % 20);
    }
    for (int i = 0; i < 5; ++i) {
        plays.push_back({});
        plays.back().score = 1000;
    }
    const LevelStats s(1, plays);
    // Nearest rank of 20 values at 5, 25, 50, 75 and 90%: the 1st, 5th, 10th, 15th, 18th.
    EXPECT_EQ(s.winScores, (std::array<int, 5>{10, 50, 100, 150, 180}));
    EXPECT_EQ(LevelStats(1, Plays(0, 3)).winScores, (std::array<int, 5>{}));
}
