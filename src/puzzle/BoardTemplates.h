#pragma once
#include <memory>

namespace engine {
class GameObject;
}

namespace puzzle {

class GamePools;

// The board's object templates: tiles, ice, particle effects, their pools, and the goal
// element of the HUD.
class BoardTemplates {
  public:
    // Creates the "GamePools" object with every pool of the board under `parent`.
    static GamePools* BuildGamePools(engine::GameObject* parent);
    static std::unique_ptr<engine::GameObject> BuildGoalUiElement();
};

}  // namespace puzzle
