#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A burst of particles; `effect` names the look the render backend draws.
class ParticleSystem : public Component {
  public:
    ParticleSystem() = default;
    explicit ParticleSystem(std::string e, Color c = {}) : effect(std::move(e)), color(c) {}
    void Play();
    void Stop() { playing = false; }
    std::string effect;
    Color color;
    float duration = 0.6f;
    bool playing = false;
    double playTime = -1;
};

}  // namespace engine
