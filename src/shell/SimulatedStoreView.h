#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace shell {

// The window's picture of the simulated store: while a purchase waits, an honest "simulated
// store" confirmation sheet with the product and its price covers the game and takes every
// press; its Pay button confirms the purchase, its Cancel button cancels it. Kept across scene
// loads.
class SimulatedStoreView : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    engine::GameObject* panel_ = nullptr;
    engine::Text* product_ = nullptr;
    engine::Text* price_ = nullptr;
};

}  // namespace shell
