#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Layout of a UI element under a canvas, in canvas units. The object's local position is the
// element's centre relative to its parent's centre. With `stretch` the element fills its
// parent (anchors (0,0)-(1,1)) and `size` is ignored.
class RectTransform : public Component {
  public:
    RectTransform() = default;
    explicit RectTransform(Vec2 s, bool fill = false) : size(s), stretch(fill) {}
    Vec2 size{100, 100};
    bool stretch = false;
};

}  // namespace engine
