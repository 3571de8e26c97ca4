#pragma once
#include <memory>
#include <vector>

#include "engine/Task.h"
#include "puzzle/GameTiming.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
}

namespace puzzle {

class Goal;

// The goals of the level at its start: shown 2.4 seconds, then the popup closes itself and the
// level starts.
class LevelGoalsPopup : public ui::Popup {
  public:
    static constexpr double kShowTime = GameTiming::kGoalsPopupTime;

    // The layout object that gets the goals' icons and amounts.
    engine::GameObject* goalGroup = nullptr;

    void SetGoals(const std::vector<std::unique_ptr<Goal>>& goals);
    void Start() override;

  private:
    static engine::Task CloseLater(LevelGoalsPopup* self);
};

}  // namespace puzzle
