#pragma once
#include "engine/Component.h"
#include "puzzle/level/BoosterType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace puzzle {

// An in-game booster button: shows how many boosters of its type the player owns; with none
// in stock its icon is dimmed and a "+" badge shows instead of the count.
class BuyBoosterButton : public engine::Behaviour {
  public:
    BoosterType boosterType = BoosterType::HorizontalBomb;
    engine::GameObject* amountGroup = nullptr;
    engine::GameObject* moreGroup = nullptr;
    engine::Text* amountText = nullptr;
    engine::Image* icon = nullptr;

    void UpdateAmount(int amount);
};

}  // namespace puzzle
