#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

// Floats its object up and down around where it stood when it started, on game time, for a
// thing that asks to be noticed (the floating lucky envelope).
class Bobbing : public engine::Behaviour {
  public:
    float height = 8;     // design units above and below the rest position
    float period = 1.6f;  // seconds of one cycle

    void Start() override;
    void Update() override;

  private:
    engine::Vec3 rest_;
};

}  // namespace ui
