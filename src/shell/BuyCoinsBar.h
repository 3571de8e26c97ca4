#pragma once
#include "engine/Component.h"
#include "engine/Text.h"

namespace ui {
class BaseScene;
}  // namespace ui

namespace shell {

// The coin balance display; its button opens the coin shop.
class BuyCoinsBar : public engine::Behaviour {
  public:
    ui::BaseScene* scene = nullptr;
    engine::Text* coinsText = nullptr;

    void Start() override;
    void OnDestroy() override;
    void OnButtonPressed();

  private:
    int subscription_ = 0;
};

}  // namespace shell
