#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace vantro {

// The window's picture of the simulated SDK's full-screen advert: while a rewarded video or an
// interstitial is on screen, an honest "simulated advert" covers the game and takes every
// press: a stand-in picture with its title, a bar of the time run and the countdown. Its close
// button ends the advert early (a rewarded video closed before the end earns nothing). Kept across
// scene loads.
class SimulatedAdvertView : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    engine::GameObject* panel_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Image* barFill_ = nullptr;
    // The longest countdown seen of the advert on screen: its length.
    double seconds_ = 0;
    engine::GameObject* close_ = nullptr;
};

}  // namespace vantro
