#pragma once
#include "Vantro/Scripts/Ad/VTButton.h"

namespace vantro {

// Test button: plays a rewarded video at position "test"; a watched one is confirmed in the
// message popup.
class RewardVideoButton : public VTButton {
  public:
    void OnClick() override;
};

}  // namespace vantro
