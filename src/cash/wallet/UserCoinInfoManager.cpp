/*
 * Writes the wallet model's balances into the scene's text objects. It observes the model from
 * Start until OnDestroy, and each change rewrites all texts that are set.
 */
#include "cash/wallet/UserCoinInfoManager.h"

#include <cmath>

#include "cash/shared/CashTexts.h"
#include "cash/shared/YuanText.h"
#include "cash/wallet/WalletModel.h"
#include "engine/Text.h"

namespace cash {

void UserCoinInfoManager::Start() {
    ticket_ = WalletModel::Get().Observe([this] { refreshUserCoinInfo(); });
    // Observing does not call the listener, so the first display is written here.
    refreshUserCoinInfo();
}

void UserCoinInfoManager::OnDestroy() {
    // The listener holds this object's pointer and must be gone before the object is.
    WalletModel::Get().Forget(ticket_);
    SingleInstance::OnDestroy();
}

void UserCoinInfoManager::refreshUserCoinInfo() {
    const WalletModel& wallet = WalletModel::Get();
    if (CurrentHongbaoCountText)
        CurrentHongbaoCountText->text = HongbaoText(wallet.Hongbao());
    if (CurrentCashCountText)
        CurrentCashCountText->text = CashText(wallet.Cash());
    if (CurrentIngotCountText)
        CurrentIngotCountText->text = IngotText(wallet.Ingot());
}

void UserCoinInfoManager::RefreshShown() {
    if (instance)
        instance->refreshUserCoinInfo();
}

std::string UserCoinInfoManager::HongbaoText(int count) {
    // 2978 coins show as "0.29元".
    return CashTexts::Yuan(YuanText::FromTenThousandths(count));
}

std::string UserCoinInfoManager::IngotText(int count) {
    return std::to_string(count);
}

// The float is rounded to whole units before the decimals are cut, so 2999.6 becomes 3000 and
// shows as 0.30.
std::string UserCoinInfoManager::CashText(float count) {
    // A stored value that is not a number shows as nothing.
    return CashTexts::Yuan(
        YuanText::FromTenThousandths(std::isfinite(count) ? std::llround(count) : 0));
}

}  // namespace cash
