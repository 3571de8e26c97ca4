#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: its centre and its full size.
struct Area {
    Vec2 centre;
    Vec2 size;
    bool operator==(const Area&) const = default;
};

// A mask for world sprites: a sprite whose renderer is `maskedInside` is drawn only inside the
// union of the areas of the active masks (world units, not moved with the mask's object). The
// areas should not overlap, or a half-transparent sprite is drawn twice where they do.
class SpriteMask : public Component {
  public:
    std::vector<Area> areas;
};

}  // namespace engine
