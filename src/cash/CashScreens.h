#pragma once

namespace puzzle {
class GameScene;
}

namespace cash {

// The withdrawal screens, the timed envelopes and the piggy bank: their templates, and their
// part of the game scene's start and of the close of its level-goals popup.
class CashScreens {
  public:
    static void Register();
    // Places the buttons and managers on a starting game scene and runs the timed envelopes'
    // start steps.
    static void StartIn(puzzle::GameScene& scene);
    // After the level-goals popup: the piggy bank of the day.
    static void GoalsPopupClosed(puzzle::GameScene& scene);
};

}  // namespace cash
