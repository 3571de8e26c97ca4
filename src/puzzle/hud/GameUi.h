#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Templates.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace puzzle {

class Goal;
class GoalUi;
class ProgressBar;

// The HUD of the game scene: limit, score, progress bar and goals.
class GameUi : public engine::Behaviour {
  public:
    engine::Text* limitTitleText = nullptr;
    engine::Text* limitText = nullptr;
    engine::Text* scoreText = nullptr;
    ProgressBar* progressBar = nullptr;
    GoalUi* goalUi = nullptr;
    engine::GameObject* goalHeadline = nullptr;
    engine::GameObject* scoreGoalHeadline = nullptr;
    engine::Text* scoreGoalAmountText = nullptr;

    // Builds one element per collect goal, in goal order, and the score goal's headline.
    void SetGoals(const std::vector<std::unique_ptr<Goal>>& goals,
                  const engine::Templates::Builder& goalElementTemplate);
};

}  // namespace puzzle
