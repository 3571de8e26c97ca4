#pragma once
#include "engine/Component.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace vantro {

// The window's picture of the simulated SDK's banner and native adverts: while the banner is
// shown, a strip along the bottom of the screen; while the native advert is shown, a card in
// the screen rectangle the game asked for. A press on either is the advert's click. Kept
// across scene loads.
class SimulatedPlacementsView : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    engine::Canvas* canvas_ = nullptr;
    engine::GameObject* banner_ = nullptr;
    engine::GameObject* native_ = nullptr;
};

}  // namespace vantro
