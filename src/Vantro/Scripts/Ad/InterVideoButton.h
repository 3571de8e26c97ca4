#pragma once
#include "Vantro/Scripts/Ad/VTButton.h"

namespace vantro {

// Which interstitial test button this is.
enum class IVNumber { Inter1 = 0, Inter2 = 1 };

// Test button: Inter1 shows the interstitial at position "test1"; an Inter2 button hides
// itself.
class InterVideoButton : public VTButton {
  public:
    IVNumber iVNumber = IVNumber::Inter1;

    void OnEnable() override;
    void OnClick() override;
};

}  // namespace vantro
