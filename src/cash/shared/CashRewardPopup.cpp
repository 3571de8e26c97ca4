/*
 * Keeps the count of open cash popups and ties each popup to the marquee and the wallet for as
 * long as it is up. Start counts it, switches the marquee over and begins observing; closing
 * reverses the first two, and destruction ends the observing.
 */
#include "cash/shared/CashRewardPopup.h"

#include <cmath>

#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "cash/marquee/WLMSManager.h"
#include "cash/wallet/WalletModel.h"
#include "engine/Prefs.h"

using ui::Popup;
using vantro::VantroAnalyticsManager;

namespace cash {

// One count per thread, so a popup has to start and end on the same thread.
thread_local int CashRewardPopup::openCount_ = 0;

bool CashRewardPopup::AnyOpen() {
    return openCount_ > 0;
}

// Runs at the close and again at destruction; the flag makes the second call do nothing, so a
// popup is never subtracted twice.
void CashRewardPopup::Uncount() {
    if (counted_)
        --openCount_;
    counted_ = false;
}

void CashRewardPopup::Start() {
    ++openCount_;
    counted_ = true;
    onClose.push_back([this] { Uncount(); });
    if (WLMSManager::instance)
        WLMSManager::instance->setOther();
    onClose.push_back([] {
        if (WLMSManager::instance)
            WLMSManager::instance->setGame();
    });
    walletTicket_ = WalletModel::Get().Observe([this] { WalletChanged(); });
    // Calls the subclass's override at once, so whatever that uses must be ready before the base
    // Start is called.
    WalletChanged();
    Popup::Start();
}

void CashRewardPopup::OnDestroy() {
    // The observer captures `this`, so it must be gone before the popup is.
    WalletModel::Get().Forget(walletTicket_);
    Uncount();
    Popup::OnDestroy();
}

int CashRewardPopup::AdValue() {
    const double ecpm = engine::Prefs::GetFloat("GetECPMValue", 1.0f);
    constexpr double kIntLimit = 2147483647.0;
    // Checked before the cast, because converting a double outside int's range is undefined in
    // C++. 12.9 gives 12, while NaN and infinity give 0.
    if (!std::isfinite(ecpm) || std::fabs(ecpm) > kIntLimit)
        return 0;
    return static_cast<int>(ecpm);
}

void CashRewardPopup::SetPlacementLabel(const char* label) {
    if (VantroAnalyticsManager* analytics = VantroAnalyticsManager::Existing())
        analytics->Event_Come = label;
}

void CashRewardPopup::SetShown(engine::GameObject* obj, bool shown) {
    if (obj)
        obj->SetActive(shown);
}

}  // namespace cash
