#pragma once
#include "Vantro/Scripts/Ad/VTButton.h"

namespace vantro {

// Shows the follow-us view ("Vantro/FollowUsView") over the scene that holds the button.
class FollowUsButton : public VTButton {
  public:
    void OnClick() override;
};

}  // namespace vantro
