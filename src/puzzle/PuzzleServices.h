#pragma once
#include <functional>
#include <string>

#include "engine/Services.h"

namespace puzzle {

class GameScene;
class GoalUiElement;

// What the puzzle reaches outside its own layer: the app manager (the chosen level, the next
// level, the unlock, the manager's loader in a scene), lives, coins, the touch state, rewarded
// videos, analytics, the cash-reward switch and the cash layer's part of a game scene. While
// one is missing the puzzle plays on its own: level 1, the switch off, no video watched,
// nothing counted or sent, the scene without cash parts.
struct PuzzleServices : engine::ServiceTable {
    // This thread's table.
    static PuzzleServices& Get();

    engine::Service<bool()> cashRewardsOn{*this, "cashRewardsOn"};
    engine::Service<int()> selectedLevel{*this, "selectedLevel", [] { return 1; }};
    engine::Service<void()> nextLevelUnlocked{*this, "nextLevelUnlocked"};
    engine::Service<void()> playNextLevel{*this, "playNextLevel"};
    // Places the object that builds the app manager when a scene is loaded without one.
    engine::Service<void()> addManagerLoader{*this, "addManagerLoader"};
    engine::Service<void()> loseLife{*this, "loseLife"};
    engine::Service<int()> coinBalance{*this, "coinBalance"};
    engine::Service<void(int amount)> spendCoins{*this, "spendCoins"};
    // A touch that began before the scene does not count as held.
    engine::Service<void()> releaseTouch{*this, "releaseTouch"};
    // A rewarded video; `watched` runs when it was watched to the end.
    engine::Service<void(std::function<void()> watched)> showRewardedVideo{*this,
                                                                           "showRewardedVideo"};
    engine::Service<void(const std::string& extras)> reportShown{*this, "reportShown"};
    engine::Service<void(const std::string& operation, const std::string& extras)> reportOperation{
        *this, "reportOperation"};

    // The cash layer's part of a game scene. While the cash-reward switch is on: its start
    // (login, envelopes, balances, marquee …) at the end of the scene's start, a goal's change
    // (once before it is counted, completed false, and once when the goal completes), and the
    // flow after a win, which returns true when it took over (it opens the win popup in the
    // end). Always: the close of the level-goals popup (the daily piggy-bank check).
    engine::Service<void(GameScene& scene)> sceneStarted{*this, "sceneStarted"};
    engine::Service<void(GoalUiElement& goal, bool completed)> goalChanged{*this, "goalChanged"};
    engine::Service<void(GameScene& scene)> goalsPopupClosed{*this, "goalsPopupClosed"};
    engine::Service<bool(GameScene& scene)> levelWon{*this, "levelWon"};
};

}  // namespace puzzle
