#pragma once

namespace earning {
struct GaveUpRequest;
}  // namespace earning
namespace shell {
class HomeScene;
}  // namespace shell
namespace shell {
class LevelScene;
}  // namespace shell
namespace puzzle {
class GameScene;
}

namespace cash {

// Registers the cash layer's templates.
void RegisterCashContent();

// The cash layer's part of the scenes below it and of the request machinery's give-up notice,
// which the app installs as those layers' services.
struct CashSceneParts {
    // Login, envelopes, balances, marquee … on a starting game scene.
    static void GameSceneStarted(puzzle::GameScene& scene);
    // The cash buttons on the home screen, while cash rewards are on.
    static void HomeSceneStarted(shell::HomeScene& scene);
    // The balances in a strip under the map's top bar, while cash rewards are on.
    static void LevelSceneStarted(shell::LevelScene& scene);
    // The level envelope's flow after a win; true when it took the win over.
    static bool LevelWon(puzzle::GameScene& scene);
    static void GoalChanged(bool completed);
    // Each part with a request of its own in flight learns that no reply will come.
    static void RequestGaveUp(const earning::GaveUpRequest& gaveUp);
};

}  // namespace cash
