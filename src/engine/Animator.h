#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {

// Takes animation triggers ("Reset", "Falling", "Close", …). The state is the last trigger and
// the game time it was set at; the render backend turns it into a short animation.
class Animator : public Component {
  public:
    using Listener = std::function<void(Animator&, const std::string&)>;
    void SetTrigger(const std::string& trigger);
    std::string lastTrigger;
    double triggerTime = -1;
    // Told about every trigger on this thread (the driver's events).
    static void SetListener(Listener listener);
};

}  // namespace engine
