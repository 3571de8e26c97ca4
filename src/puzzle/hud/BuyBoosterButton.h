#pragma once
#include "engine/Component.h"
#include "puzzle/level/BoosterType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace puzzle {

// An in-game booster button: shows how many boosters of its type the player owns.
class BuyBoosterButton : public engine::Behaviour {
  public:
    BoosterType boosterType = BoosterType::HorizontalBomb;
    engine::GameObject* amountGroup = nullptr;
    engine::GameObject* moreGroup = nullptr;
    engine::Text* amountText = nullptr;

    void UpdateAmount(int amount);
};

}  // namespace puzzle
