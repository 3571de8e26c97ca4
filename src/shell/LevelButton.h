#pragma once
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace shell {

// One level of the level map: the current level shows its sprite and shine, played levels
// their stars, later levels the locked sprite.
class LevelButton : public engine::Component {
  public:
    int numLevel = 0;
    std::string currentSprite = "LevelCurrent";
    std::string playedSprite = "LevelPlayed";
    std::string lockedSprite = "LevelLocked";
    engine::Image* image = nullptr;
    engine::Text* numberText = nullptr;
    engine::GameObject* shine = nullptr;
    std::array<engine::Image*, 3> stars{};

    // Shows the button for the current level `current`.
    void Refresh(int current);
};

}  // namespace shell
