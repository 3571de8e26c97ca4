#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"

namespace ui {

// An on/off icon: shows `enabledSprite` or `disabledSprite` on the image of its object.
class SpriteSwapper : public engine::Behaviour {
  public:
    std::string enabledSprite;
    std::string disabledSprite;
    engine::Image* image = nullptr;

    void Awake() override;
    // Shows the other sprite than the one shown now.
    void SwapSprite();
    void SetEnabled(bool spriteEnabled);
};

}  // namespace ui
