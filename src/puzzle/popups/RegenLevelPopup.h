#pragma once
#include "engine/Task.h"
#include "puzzle/GameTiming.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace puzzle {

// "Regenerating level." with one to three dots in turn while the board is reshuffled; closes
// itself after three seconds.
class RegenLevelPopup : public ui::Popup {
  public:
    static constexpr double kDotInterval = 0.4;
    static constexpr double kShowTime = GameTiming::kRegenPopupTime;

    engine::Text* text = nullptr;
    void Start() override;

  private:
    static engine::Task Animate(RegenLevelPopup* self);
    static engine::Task CloseLater(RegenLevelPopup* self);
};

}  // namespace puzzle
