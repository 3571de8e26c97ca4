/*
 * Samples particle bursts at chosen moments and checks their lifetime, spread, direction and
 * colour. A burst is asked for by effect name, colour, time, duration and seed, and the particles
 * of that moment come back at once, so nothing has to be stepped from frame to frame.
 */
#include "desktop/ParticleBurst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using desktop::ParticleBurst;
using engine::Color;

namespace {

TEST(ParticleBurstTest, BurstsLiveForTheirDurationAndSpreadOut) {
    const char* effects[] = {"Block1Particles", "HorizontalBomb", "VerticalBomb",
                             "Dynamite",        "ColorBomb",      "IceParticles",
                             "Stone",           "BoosterSpawn",   "Ball",
                             "Collectable",     "GoalShine"};
    for (const char* effect : effects) {
        // Times on either side of the 0.6 life, -0.1 and 0.7, must give no particles.
        EXPECT_TRUE(ParticleBurst::At(effect, Color(), -0.1, 0.6f, 1).empty()) << effect;
        EXPECT_TRUE(ParticleBurst::At(effect, Color(), 0.7, 0.6f, 1).empty()) << effect;
        auto early = ParticleBurst::At(effect, Color(), 0.02, 0.6f, 1);
        auto later = ParticleBurst::At(effect, Color(), 0.3, 0.6f, 1);
        // Only the later sample has to hold particles; an empty early one leaves its spread at 0.
        ASSERT_FALSE(later.empty()) << effect;
        float spreadEarly = 0, spreadLater = 0;
        for (auto& p : early)
            spreadEarly = std::max(spreadEarly, std::hypot(p.position.x, p.position.y));
        for (auto& p : later)
            spreadLater = std::max(spreadLater, std::hypot(p.position.x, p.position.y));
        EXPECT_GT(spreadLater, spreadEarly) << effect;
    }
}

TEST(ParticleBurstTest, BombLinesRunAlongTheirAxisAndSeedsRepeat) {
    auto row = ParticleBurst::At("HorizontalBomb", Color(), 0.3, 0.6f, 7);
    float maxX = 0, maxY = 0;
    for (auto& p : row) {
        maxX = std::max(maxX, std::fabs(p.position.x));
        maxY = std::max(maxY, std::fabs(p.position.y));
    }
    // Absolute values are compared, so particles on both sides of the centre count. With a reach
    // of 1 in y, x must go beyond 3.
    EXPECT_GT(maxX, 3 * maxY);
    auto again = ParticleBurst::At("HorizontalBomb", Color(), 0.3, 0.6f, 7);
    ASSERT_EQ(again.size(), row.size());
    EXPECT_EQ(again[0].position, row[0].position);
}

TEST(ParticleBurstTest, TileChunksTakeTheBlockColourElseTheEffectColour) {
    Color red(1, 0, 0, 1);
    auto chunks = ParticleBurst::At("Tile", red, 0.1, 0.6f, 3);
    ASSERT_FALSE(chunks.empty());
    // A chunk may differ in shade from the red passed in, but its red must lead its green by more
    // than 0.5.
    EXPECT_GT(chunks[0].color.r, chunks[0].color.g + 0.5f);
    // "Block2" is blue whatever the effect's colour says.
    auto blue = ParticleBurst::At("Block2", red, 0.1, 0.6f, 3);
    ASSERT_FALSE(blue.empty());
    EXPECT_GT(blue[0].color.b, blue[0].color.r);
}

}  // namespace
