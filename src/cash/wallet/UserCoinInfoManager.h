#pragma once
#include <string>

#include "engine/SingleInstance.h"

namespace engine {
class Text;
}

namespace cash {

// The balance display of the game scene: red-envelope coins and the cash balance in 元, the
// ingots as a whole number, rewritten from the wallet model whenever it changes.
class UserCoinInfoManager : public engine::SingleInstance<UserCoinInfoManager> {
  public:
    engine::Text* CurrentHongbaoCountText = nullptr;
    engine::Text* CurrentCashCountText = nullptr;
    engine::Text* CurrentIngotCountText = nullptr;

    void Start() override;
    void OnDestroy() override;
    // Rewrites the three texts from the wallet model's balances.
    void refreshUserCoinInfo();
    // Refreshes the display of the running scene, if it has one.
    static void RefreshShown();

    // The texts of the display for the given balances.
    static std::string HongbaoText(int count);
    static std::string IngotText(int count);
    static std::string CashText(float count);

  private:
    int ticket_ = 0;
};

}  // namespace cash
