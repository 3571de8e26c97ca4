#pragma once
#include "engine/Component.h"

namespace cash {

// The anti-fraud flag that the reward server sends with every reply ("af_switch"): 1 for a user
// in good standing, 0 for one it has flagged. Kept in the settings store under "AFSwitch"; the
// advert facade refuses adverts while it is 0.
class CheatUser : public engine::Behaviour {
  public:
    static thread_local CheatUser* instance;

    void Awake() override;
    void OnDestroy() override;

    int AFSwitch() const;
    void AFSwitch(int value);
};

}  // namespace cash
