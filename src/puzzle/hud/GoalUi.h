#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace puzzle {

class GameState;
class GoalUiElement;

// The row of goal elements of the HUD.
class GoalUi : public engine::Behaviour {
  public:
    // The layout object that holds the elements.
    engine::GameObject* group = nullptr;
    std::vector<GoalUiElement*> Elements() const;
    void UpdateGoals(const GameState& state);
};

}  // namespace puzzle
