#pragma once
#include <string>

#include "Vantro/Scripts/Ad/VTButton.h"

namespace vantro {

// A test button that shows and hides one advert kind in turn, labelled with what its next
// click does.
class ToggleAdButton : public VTButton {
  public:
    bool showing = false;

    void Start() override;
    void OnClick() override;

  protected:
    virtual void ShowAd() = 0;
    virtual void HideAd() = 0;
    virtual const char* ShowLabel() const = 0;
    virtual const char* HideLabel() const = 0;

  private:
    void Relabel();
};

}  // namespace vantro
