#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A sprite in the world, drawn by sorting layer and order. `sprite` names the picture the
// render backend draws (procedural sprites are drawn by name); `size` is its bounds in world
// units at scale 1. A `maskedInside` sprite is drawn only inside the sprite masks (SpriteMask).
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    Color color;
    Vec2 size{1, 1};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool enabled = true;
    bool maskedInside = false;
};

}  // namespace engine
