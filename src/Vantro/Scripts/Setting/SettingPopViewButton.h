#pragma once
#include "Vantro/Scripts/Ad/VTButton.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"

namespace vantro {

// Asks the native side for its agreement and permissions dialog.
class SettingPopViewButton : public VTButton {
  public:
    VanTroCurrentcyAdSingle vanTroCurrentcyAdSingle;

    void OnClick() override;
};

}  // namespace vantro
