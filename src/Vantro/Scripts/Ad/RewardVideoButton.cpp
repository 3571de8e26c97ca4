/*
 * Wires a click straight to VTRewardAd::ShowRV, with a success callback that opens the popup and
 * no callback for failure.
 */
#include "Vantro/Scripts/Ad/RewardVideoButton.h"

#include "Vantro/Scripts/Ad/PopupView.h"
#include "Vantro/Scripts/Ad/TermTranslations.h"
#include "Vantro/Scripts/Ad/VTRewardAd.h"

namespace vantro {

void RewardVideoButton::OnClick() {
    VTRewardAd::ShowRV(
        "test", [] { PopupView::Show(nullptr, true, TermTranslations::Get("AD/REWARDED"), true); },
        nullptr, true);
}

}  // namespace vantro
