#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A box the pointer ray cast can hit, in local units around the object's position.
class BoxCollider : public Component {
  public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 s) : size(s) {}
    Vec2 size{1, 1};
    Vec2 offset;
    bool enabled = true;
};

}  // namespace engine
