#pragma once
#include <optional>

#include "OnlineEarningFramework/Scripts/Post/IngotCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsData.h"
#include "cash/withdrawals/WithdrawalScreen.h"

namespace engine {
class GameObject;
}

namespace cash {

// The piggy bank (template "Hongbao/PiggyBankPopup"): the ingot balance and the options of the
// last "/ingot/goods" reply. One withdrawal a day, never on the day of the first login: when
// the bank is closed the tomorrow button stands in for the withdraw button.
class PiggyBankPopup : public WithdrawalScreen {
  public:
    static constexpr const char* kTemplate = "Hongbao/PiggyBankPopup";

    engine::GameObject* WithdrawalButton = nullptr;
    engine::GameObject* TomorrowButton = nullptr;
    std::optional<earning::IngotGoodsData> ingotGoodsData;

    void refresh(const earning::IngotGoodsData& data);
    // After a confirmed order the bank is closed for today.
    void nowGetPiggyBankReward();
    // The tomorrow button does nothing.
    // The bank is closed today: says so and when it opens.
    void OnTomorrowWithdrawalButtonPressed();

    static void Register();

  protected:
    std::optional<Option> OptionAt(size_t index) const override;
    WalletModel::Action Kind() const override { return WalletModel::Action::IngotWithdrawal; }
    void OrderConfirmed(size_t) override { nowGetPiggyBankReward(); }
    void RequestOrders() override;
    void RequestOptions() override;
    int RulesNumber() const override;

  private:
    // The withdraw button while the bank is open, else the tomorrow button.
    void ShowButtons(bool open);
    size_t OptionCount() const;
};

}  // namespace cash
