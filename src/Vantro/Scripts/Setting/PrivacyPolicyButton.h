#pragma once
#include "Vantro/Scripts/Ad/VTButton.h"

namespace vantro {

// Opens the privacy page (VANTRO_PRIVACY) in the system browser.
class PrivacyPolicyButton : public VTButton {
  public:
    void OnClick() override;
};

}  // namespace vantro
