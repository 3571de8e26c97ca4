#pragma once
#include <string>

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

    // A whole number with thousands separators: 1234567 → "1,234,567".
    static std::string FormatCoins(int coins);

  private:
    int subscription_ = 0;
};
