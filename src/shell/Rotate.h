#pragma once
#include "engine/Component.h"

namespace shell {

// Turns its object clockwise, as the player sees it, by `speed` degrees every frame.
class Rotate : public engine::Behaviour {
  public:
    int speed = 2;

    void Update() override;
};

}  // namespace shell
