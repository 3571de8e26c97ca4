#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace puzzle {

class Goal;
class GameState;

// One collect goal of the HUD: its icon and the amount still to go, a tick once complete
// (a cross on the lose popup).
class GoalUiElement : public engine::Behaviour {
  public:
    engine::Image* image = nullptr;
    engine::Text* amountText = nullptr;
    engine::GameObject* tickImage = nullptr;
    engine::GameObject* crossImage = nullptr;
    engine::ParticleSystem* shineParticles = nullptr;
    engine::ParticleSystem* starParticles = nullptr;
    // Centre-to-centre distance of goal elements set side by side (HUD, end-game popups).
    static constexpr float kRowSpacing = 110;
    // The x of element `index` of a row of `count` elements centred on their group.
    static float RowX(size_t index, size_t count);

    bool isCompleted = false;
    const Goal* currentGoal = nullptr;
    int32_t targetAmount = 0;
    int32_t currentAmount = 0;

    // Shows the goal's icon and amount.
    void Fill(const Goal& goal);
    // Counts the state's progress on the goal; plays "ReachedGoal" when it completes.
    void UpdateGoal(const GameState& state);
    void SetCompletedTick(bool completed);
    // The state's count for this goal's type.
    int32_t CountIn(const GameState& state) const;
};

}  // namespace puzzle
