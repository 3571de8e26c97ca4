#pragma once
#include "engine/Task.h"
#include "ui/Popup.h"

namespace puzzle {

// Announces the booster award of a won level; closes itself after 1.5 seconds.
class BoosterAwardPopup : public ui::Popup {
  public:
    static constexpr double kShowTime = 1.5;
    void Start() override;

  private:
    static engine::Task CloseLater(BoosterAwardPopup* self);
};

}  // namespace puzzle
