#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace shell {

// Placed on buttons and popups: the scene they lead to, with its fade.
class SceneTransition : public engine::Component {
  public:
    SceneTransition() = default;
    SceneTransition(std::string toScene, double fadeDuration, engine::Color fadeColor)
        : scene(std::move(toScene)), duration(fadeDuration), color(fadeColor) {}
    std::string scene;
    double duration = 1.0;
    engine::Color color{0, 0, 0, 1};

    void PerformTransition();
};

}  // namespace shell
