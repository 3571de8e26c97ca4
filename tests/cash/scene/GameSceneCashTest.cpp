/*
 * Collects the levels from 3 to 12 that qualify under several stored intervals and compares them
 * with the expected lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cash/scene/GameSceneCash.h"
#include "engine/App.h"
#include "engine/Prefs.h"

using cash::GameSceneCash;

// With "CashHongbaoCloseInLevelTwo" 1 the level interval decides which levels qualify.
TEST(CashGoalHook, TheLevelIntervalPicksTheQualifyingLevels) {
    struct Case {
        int interval;
        std::vector<int> levels;
    };
    // A level qualifies when its distance from level 2 is a multiple of the interval: 3 gives 5, 8
    // and 11. An interval of 0 acts like 1, so it must not end up as a divisor.
    const Case cases[] = {{3, {5, 8, 11}},
                          {2, {4, 6, 8, 10, 12}},
                          {1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                          {0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                          {5, {7, 12}}};
    engine::App app;
    engine::Prefs::SetInt("CashHongbaoCloseInLevelTwo", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        engine::Prefs::SetInt("cash_envelope_level_interval", c.interval);
        std::vector<int> qualifying;
        for (int level = 3; level <= 12; ++level)
            if (GameSceneCash::CashLevelQualifies(level))
                qualifying.push_back(level);
        EXPECT_EQ(qualifying, c.levels);
    }
    engine::Prefs::SetInt("CashHongbaoCloseInLevelTwo", 0);
    EXPECT_TRUE(GameSceneCash::CashLevelQualifies(7));
}
