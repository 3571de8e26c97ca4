#pragma once
#include "engine/Component.h"

namespace shell {

// Hides its object whenever it is enabled: for elements that the Android builds never show.
class AndroidHide : public engine::Behaviour {
  public:
    void OnEnable() override;
};

}  // namespace shell
