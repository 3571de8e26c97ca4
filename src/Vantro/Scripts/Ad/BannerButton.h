#pragma once
#include "Vantro/Scripts/Ad/ToggleAdButton.h"

namespace vantro {

// Test button: shows and hides the banner ("Banner" / "HideBanner").
class BannerButton : public ToggleAdButton {
  protected:
    void ShowAd() override;
    void HideAd() override;
    const char* ShowLabel() const override { return "Banner"; }
    const char* HideLabel() const override { return "HideBanner"; }
};

}  // namespace vantro
