#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace vantro {

// The window's picture of the simulated SDK's WeChat login: while a login waits for consent, an
// honest "simulated WeChat login" dialog covers the game, and its Allow and Deny buttons settle
// the login as the driver's `wechat allow|deny` does. The dialog takes every press while it is
// shown. Kept across scene loads.
class SimulatedWeChatLoginView : public engine::Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    engine::GameObject* dialog_ = nullptr;
};

}  // namespace vantro
