#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A UI picture: a sprite by name (empty: a plain rectangle of `color`), with a fill amount for
// filled bars. `raycastTarget` makes it take pointer hits.
class Image : public Component {
  public:
    std::string sprite;
    Color color;
    float fillAmount = 1;
    bool raycastTarget = true;
    bool enabled = true;
};

}  // namespace engine
