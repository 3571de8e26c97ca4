#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace puzzle {

// One star mark of the progress bar.
class ProgressStar : public engine::Behaviour {
  public:
    engine::Image* image = nullptr;
    std::string onSprite = "Star";
    std::string offSprite = "StarOff";
    // Shows the lit sprite.
    void Activate();
    bool IsActive() const;
};

}  // namespace puzzle
