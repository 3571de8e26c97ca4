#pragma once
#include "engine/Component.h"

namespace shell {

// Keeps its object, with the whole tree it belongs to, alive across scene loads.
class DontDestroyScript : public engine::Behaviour {
  public:
    void Awake() override;
};

}  // namespace shell
