#pragma once
#include "engine/Component.h"
#include "engine/Task.h"

namespace puzzle {

// The "+score" text of a move: it rises 150 canvas units over one second, fades out during its
// second half and goes back to its pool.
class FloatingScoreText : public engine::Behaviour {
  public:
    static constexpr float kRise = 150;
    static constexpr float kDuration = 1.0f;
    static constexpr float kFadeDelay = 0.5f;

    void Rise();

  private:
    static engine::Task Animate(FloatingScoreText* self);
};

}  // namespace puzzle
