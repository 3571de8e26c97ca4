#pragma once
#include "engine/Component.h"

namespace shell {

// The next-level button after a win: plays the next level to play, as the app start does.
class NextButton : public engine::Component {
  public:
    void NextBtn();
};

}  // namespace shell
