#pragma once
#include <string>

#include "engine/Component.h"

namespace shell {

// Placed in every scene so that the app manager exists whichever scene is loaded first: when
// its object is created it builds the manager from `gameManager` unless one lives already.
class Loader : public engine::Behaviour {
  public:
    static constexpr const char* kManagerTemplate = "TapstackManager";
    std::string gameManager = kManagerTemplate;

    void Awake() override;
};

}  // namespace shell
