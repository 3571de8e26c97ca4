#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The window's picture of the simulated SDK's full-screen advert: while a rewarded video or an
// interstitial is on screen, an honest "simulated advert" panel with its countdown covers the
// game and takes every press. Its close button ends the advert early (a rewarded video closed
// before the end earns nothing). Kept across scene loads.
class SimulatedAdvertView : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    engine::GameObject* panel_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::GameObject* close_ = nullptr;
};
