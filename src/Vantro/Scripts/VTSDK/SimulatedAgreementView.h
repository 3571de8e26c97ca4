#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace vantro {

// The window's picture of the simulated SDK's agreement page: while it is open, an honest
// "simulated user agreement" note covers the game, says where the real page comes from and
// closes with its button. Kept across scene loads.
class SimulatedAgreementView : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    engine::GameObject* dialog_ = nullptr;
};

}  // namespace vantro
