/*
 * Copies the balances held by CoinManager into up to three labels, once at Start and again
 * whenever RefreshShown is called while an instance exists.
 */
#include "cash/UserCoinInfoManager.h"

#include <cmath>

#include "cash/CashTexts.h"
#include "cash/CoinManager.h"
#include "cash/YuanText.h"
#include "engine/Text.h"

void UserCoinInfoManager::Start() {
    refreshUserCoinInfo();
}

// A label may be unset, so an object can show just some of the balances.
void UserCoinInfoManager::refreshUserCoinInfo() {
    if (CurrentHongbaoCountText)
        CurrentHongbaoCountText->text = HongbaoText(CoinManager::CurrentHongbaoCount());
    if (CurrentCashCountText)
        CurrentCashCountText->text = CashText(CoinManager::CurrentCashCount());
    if (CurrentIngotCountText)
        CurrentIngotCountText->text = IngotText(CoinManager::CurrentIngotCount());
}

void UserCoinInfoManager::RefreshShown() {
    if (instance)
        instance->refreshUserCoinInfo();
}

std::string UserCoinInfoManager::HongbaoText(int count) {
    return CashTexts::Yuan(YuanText::FromTenThousandths(count));
}

std::string UserCoinInfoManager::IngotText(int count) {
    return std::to_string(count);
}

// The float already counts 1/10000 元 and is rounded to a whole unit first: 5000.4 becomes 5000.
// llround gives no defined result for NaN or infinity, hence the check.
std::string UserCoinInfoManager::CashText(float count) {
    // A stored value that is not a number shows as nothing.
    return CashTexts::Yuan(
        YuanText::FromTenThousandths(std::isfinite(count) ? std::llround(count) : 0));
}
