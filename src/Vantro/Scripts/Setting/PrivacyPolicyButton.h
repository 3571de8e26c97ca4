#pragma once
#include "Vantro/Scripts/Ad/VTButton.h"

// Opens the privacy page (VANTRO_PRIVACY) in the system browser.
class PrivacyPolicyButton : public VTButton {
  public:
    void OnClick() override;
};
