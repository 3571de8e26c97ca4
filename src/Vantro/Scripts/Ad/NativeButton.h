#pragma once
#include "Vantro/Scripts/Ad/ToggleAdButton.h"

namespace vantro {

// Test button: shows and hides the scene's native advert ("Native" / "HideNative").
class NativeButton : public ToggleAdButton {
  protected:
    void ShowAd() override;
    void HideAd() override;
    const char* ShowLabel() const override { return "Native"; }
    const char* HideLabel() const override { return "HideNative"; }
};

}  // namespace vantro
