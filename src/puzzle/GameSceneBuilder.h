#pragma once

namespace puzzle {

// Builds the "GameScene" scene: camera, board pools, HUD, booster buttons and overlay, and the
// scene object itself.
class GameSceneBuilder {
  public:
    static void Build();
};

}  // namespace puzzle
