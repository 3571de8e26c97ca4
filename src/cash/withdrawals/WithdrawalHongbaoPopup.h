#pragma once
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "cash/withdrawals/WithdrawalScreen.h"

namespace cash {

// The red-envelope withdrawal screen (template "Hongbao/WithdrawalHongbaoPopup"): the options of
// the last "/game/goods" reply with their uses left today, the withdraw button (binding first,
// then the order), the rules, the order history and the agreement and privacy pages.
class WithdrawalHongbaoPopup : public WithdrawalScreen {
  public:
    static constexpr const char* kTemplate = "Hongbao/WithdrawalHongbaoPopup";

    // The options of the last goods reply, in reply order.
    std::vector<earning::GameGoodsRecord::Data::ListItem> listItemsData;

    void refresh(const earning::GameGoodsData& data);
    // A confirmed order of the option at `index` of the list uses one of the option's uses.
    void nowGetHongbaoReward(size_t index);
    // The service-agreement and privacy pages, in the system browser.
    void ProtocolURL();
    void PrivacyURL();

    static void Register();

  protected:
    std::optional<Option> OptionAt(size_t index) const override;
    WalletModel::Action Kind() const override { return WalletModel::Action::HongbaoWithdrawal; }
    void OrderConfirmed(size_t index) override { nowGetHongbaoReward(index); }
    void RequestOrders() override;
    void RequestOptions() override;
    int RulesNumber() const override;

  private:
    // The option count text of toggle `index`.
    void ShowUsesLeft(size_t index);
};

}  // namespace cash
