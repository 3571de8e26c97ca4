#include <gtest/gtest.h>

#include "puzzle/level/Level.h"

// Each threshold counts from its own score on; below score1 a win earns no star.
TEST(LevelStars, OneStarForEachThresholdReached) {
    puzzle::Level level;
    level.score1 = 100;
    level.score2 = 250;
    level.score3 = 400;
    const struct {
        int score, stars;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {399, 2}, {400, 3}, {10000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(level.StarsFor(c.score), c.stars) << c.score;
}
