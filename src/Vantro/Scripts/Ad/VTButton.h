#pragma once
#include "engine/Component.h"

namespace ui {
class AnimatedButton;
}  // namespace ui

namespace vantro {

// The base of the SDK layer's buttons: on start it takes its element's button (adding one if
// there is none), drops the button's click listeners and makes OnClick the only one.
class VTButton : public engine::Behaviour {
  public:
    ui::AnimatedButton* button = nullptr;

    void Start() override;
    virtual void OnClick() = 0;
};

}  // namespace vantro
