#pragma once

namespace engine {
class GameObject;
}

namespace cash {

// The templates of the cash layer's popups ("Hongbao/…") and the balance display that the
// cash layer places on the game scene.
class CashTemplates {
  public:
    static void Register();
    // Places the balance display (UserCoinInfoManager), a slim strip, under `canvas` with its
    // centre line at `y`; returns its object.
    static engine::GameObject* PlaceBalanceDisplay(engine::GameObject* canvas, float y);
};

}  // namespace cash
