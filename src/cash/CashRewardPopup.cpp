/*
 * Switches the marquee's request interval for as long as a cash popup is open, and offers the
 * derived popups shared helpers for advert value, placement label and visibility. A derived
 * Start() must call this one, or the interval never changes.
 */
#include "cash/CashRewardPopup.h"

#include <cmath>

#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "cash/WLMSManager.h"
#include "engine/Prefs.h"

void CashRewardPopup::Start() {
    if (WLMSManager::instance)
        WLMSManager::instance->setOther();
    // Looks the manager up again at closing time, since it may have gone while the popup was open.
    onClose.push_back([] {
        if (WLMSManager::instance)
            WLMSManager::instance->setGame();
    });
    Popup::Start();
}

int CashRewardPopup::AdValue() {
    const double ecpm = engine::Prefs::GetFloat("GetECPMValue", 1.0f);
    // The range is checked before the cast, as converting an out-of-range double to int is
    // undefined: 12.9 gives 12, while NaN or 3e9 gives 0.
    constexpr double kIntLimit = 2147483647.0;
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
