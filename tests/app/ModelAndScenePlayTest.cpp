#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppSetup.h"
#include "app/LevelPlayer.h"
#include "app/Simulator.h"
#include "engine/Log.h"
#include "levels/Bot.h"
#include "levels/ModelPlayer.h"
#include "puzzle/BoardHarness.h"
#include "puzzle/level/TempResources.h"

using app::LevelPlayer;
using app::RegisterGameContent;
using app::Simulator;

namespace {

std::string Describe(const levels::PlayResult& r) {
    return "won " + std::to_string(r.won) + " stars " + std::to_string(r.stars) + " left " +
           std::to_string(r.left) + " used " + std::to_string(r.used) + " score " +
           std::to_string(r.score) + " moves " + std::to_string(r.moves) + " made " +
           std::to_string(r.boostersMade) + " set off " + std::to_string(r.boostersUsed) +
           " reshuffles " + std::to_string(r.reshuffles) + " stalled " + std::to_string(r.stalled);
}

// `layout` as level 1 on the board tests' configuration, played by the greedy bot on the game
// scene and on the board model.
class OneLevelOnBothPaths {
  public:
    explicit OneLevelOnBothPaths(const TestLevel& layout) {
        RegisterGameContent();
        engine::Log::SetDebugEnabled(false);
        resources_.Write("game_configuration", BoardHarness::kConfiguration);
        resources_.Write("Levels/1", BoardHarness::LevelJson(layout, 1));
    }
    levels::PlayResult OnScene(uint64_t seed) { return scene_.Play(1, seed); }
    levels::PlayResult OnModel(uint64_t seed) { return model_.Play(1, seed); }

  private:
    TempResources resources_;
    std::unique_ptr<levels::Bot> bot_ = levels::Bot::Make("greedy");
    LevelPlayer scene_{"", *bot_};
    levels::ModelPlayer model_{*bot_};
};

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
    TestLevel layout;
    layout.rows = {"1 2 3", "2 3 1"};
    layout.colors = {1, 2};
    layout.limitType = "Time";
    layout.limit = 30;
    OneLevelOnBothPaths play(layout);
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        const levels::PlayResult onScene = play.OnScene(seed);
        EXPECT_GE(onScene.reshuffles, 1) << seed;
        EXPECT_EQ(Describe(play.OnModel(seed)), Describe(onScene)) << seed;
    }
}

// The last move brings down two collectables of one column: both paths collect the second one
// before the end test and win.
TEST(ModelAndScenePlay, TwoCollectablesOfOneColumnOnTheLastMoveWinOnBoth) {
    TestLevel layout;
    layout.rows = {"C 2 3", "C 4 5", "1 1 6"};
    layout.colors = {6};
    layout.limit = 1;
    layout.goals = nlohmann::json::array({TestLevel::CollectGoal("Collectable", 2)});
    OneLevelOnBothPaths play(layout);
    const levels::PlayResult onScene = play.OnScene(1);
    EXPECT_TRUE(onScene.won) << Describe(onScene);
    EXPECT_EQ(Describe(play.OnModel(1)), Describe(onScene));
}
