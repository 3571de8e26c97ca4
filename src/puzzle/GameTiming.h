#pragma once
#include "ui/BaseScene.h"

namespace puzzle {

// The game scene's waits, in seconds of game time. The simulator on the board model charges a
// time level's moves from the same values, so that both paths end a play alike.
struct GameTiming {
    // The settle after a move: gravity, then collectables and the end test.
    static constexpr double kSettleBeforeGravity = 0.1;
    static constexpr double kSettleAfterGravity = 0.5;
    // A stuck board: the reshuffle waits this long; its popup shows this long.
    static constexpr double kRegenerateDelay = 2.0;
    static constexpr double kRegenPopupTime = 3.0;
    // The goals popup at the start of a level.
    static constexpr double kGoalsPopupTime = 2.4;
    // One step of a time level's clock.
    static constexpr double kCountdownStep = 1.0;
    // The darkened panel behind a popup fades out this long after the popup closes; the scene
    // counts as busy until it has.
    static constexpr double kPopupPanelFade = ui::BaseScene::kPanelFadeTime;
};

}  // namespace puzzle
