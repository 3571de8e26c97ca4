/*
 * Checks that the shared random generator repeats from a seed, keeps its half-open bounds and
 * draws evenly enough for weighted lists. Its state is static, so each test seeds it first and
 * results do not depend on test order.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<int> Draws(uint64_t seed, int n) {
    Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Random::Range(0, 1000));
    return out;
}
}  // namespace

TEST(Random, ASeedRepeatsItsSequence) {
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));
    Random::Seed(7);
    const float a = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), a);
}

TEST(Random, RangeStaysWithinItsBoundsAndReachesBoth) {
    Random::Seed(1);
    struct Case {
        int lo, hi;
    };
    // The last case spans every int but the largest; its width, 4294967295, does not fit in an
    // int.
    const Case cases[] = {{0, 2}, {-3, 4}, {5, 6}, {-2147483647 - 1, 2147483647}};
    for (const auto& c : cases) {
        // Each starts at the opposite end, so the first draw replaces both.
        int seenLo = c.hi, seenHi = c.lo;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // Only narrow ranges can be expected to show both ends in 2000 draws. The subtraction is
        // done in 64 bits because the widest case would overflow int.
        if (static_cast<int64_t>(c.hi) - c.lo <= 10) {
            EXPECT_EQ(seenLo, c.lo);
            EXPECT_EQ(seenHi, c.hi - 1);
        }
    }
    EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range gives its minimum
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LT(v, 1.f);
    }
}

TEST(Random, WeightingByDuplicatesIsTheCallersList) {
    // A caller that lists an item twice draws it about twice as often.
    const std::vector<std::string> bag = {"red", "red", "blue"};
    Random::Seed(99);
    std::map<std::string, int> count;
    for (int i = 0; i < 30000; ++i)
        ++count[bag[static_cast<size_t>(Random::Range(0, static_cast<int>(bag.size())))]];
    // About 20000 red to 10000 blue; the tolerance allows for chance.
    EXPECT_NEAR(static_cast<double>(count["red"]) / count["blue"], 2.0, 0.1);
}
