#include <gtest/gtest.h>

#include <string>

#include "app/AppSetup.h"
#include "app/LevelPlayer.h"
#include "app/Simulator.h"
#include "engine/Log.h"
#include "levels/Bot.h"
#include "levels/ModelPlayer.h"
#include "puzzle/BoardHarness.h"
#include "puzzle/level/TempResources.h"

namespace {

std::string Describe(const levels::PlayResult& r) {
    return "won " + std::to_string(r.won) + " stars " + std::to_string(r.stars) + " left " +
           std::to_string(r.left) + " used " + std::to_string(r.used) + " score " +
           std::to_string(r.score) + " moves " + std::to_string(r.moves) + " made " +
           std::to_string(r.boostersMade) + " set off " + std::to_string(r.boostersUsed) +
           " reshuffles " + std::to_string(r.reshuffles) + " stalled " + std::to_string(r.stalled);
}

// Every shipped level, ten at a time, so that the blocks run side by side.
class ModelAndScenePlay : public ::testing::TestWithParam<int> {};

}  // namespace

// The simulator's two paths play the same game: with the same seed and bot, a play on the
// board model ends exactly as the same play on the full game scene, frame by frame.
TEST_P(ModelAndScenePlay, TheModelPlaysEveryShippedLevelAsTheSceneDoes) {
    RegisterGameContent();
    engine::Log::SetDebugEnabled(false);
    const auto bot = levels::Bot::Make("goal");
    LevelPlayer scene("", *bot);
    levels::ModelPlayer model(*bot);
    for (int level = GetParam(); level < GetParam() + 10; ++level)
        for (int play = 0; play < 3; ++play) {
            const uint64_t seed = Simulator::PlaySeed(1, level, play);
            const std::string onScene = Describe(scene.Play(level, seed));
            EXPECT_EQ(Describe(model.Play(level, seed)), onScene)
                << "level " << level << " play " << play;
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, ModelAndScenePlay,
                         ::testing::Values(1, 11, 21, 31, 41, 51, 61, 71, 81, 91));

// A stuck board on a time level: both paths reshuffle it at the same moment, on the same clock.
TEST(ModelAndScenePlay, AStuckBoardIsReshuffledOnTheSameClock) {
    RegisterGameContent();
    engine::Log::SetDebugEnabled(false);
    TempResources resources;
    resources.Write("game_configuration", BoardHarness::kConfiguration);
    TestLevel layout;
    layout.rows = {"1 2 3", "2 3 1"};
    layout.colors = {1, 2};
    layout.limitType = "Time";
    layout.limit = 30;
    resources.Write("Levels/1", BoardHarness::LevelJson(layout, 1));
    const auto bot = levels::Bot::Make("greedy");
    LevelPlayer scene("", *bot);
    levels::ModelPlayer model(*bot);
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        const levels::PlayResult onScene = scene.Play(1, seed);
        EXPECT_GE(onScene.reshuffles, 1) << seed;
        EXPECT_EQ(Describe(model.Play(1, seed)), Describe(onScene)) << seed;
    }
}
