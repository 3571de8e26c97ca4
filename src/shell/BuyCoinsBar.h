#pragma once
#include "engine/Component.h"
#include "engine/Text.h"

class BaseScene;

// The coin balance display; its button opens the coin shop.
class BuyCoinsBar : public engine::Behaviour {
  public:
    BaseScene* scene = nullptr;
    engine::Text* coinsText = nullptr;

    void Start() override;
    void OnDestroy() override;
    void OnButtonPressed();

  private:
    int subscription_ = 0;
};
