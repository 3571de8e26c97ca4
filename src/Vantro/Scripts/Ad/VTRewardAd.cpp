/*
 * Turns the status stream of one video request into a single outcome for the caller: the reward,
 * or the reason there is none. The statuses come from VantroAdManager, and the texts from
 * TermTranslations.
 */
#include "Vantro/Scripts/Ad/VTRewardAd.h"

#include "Vantro/Scripts/Ad/PopupView.h"
#include "Vantro/Scripts/Ad/TermTranslations.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"

namespace vantro {

void VTRewardAd::ShowRV(const std::string& position, std::function<void()> success,
                        std::function<void()> not_success, bool showPop) {
    // The one position fills all three fields of the place.
    VantroVideoPlace place{position, position, position};
    auto handler = [success = std::move(success), not_success = std::move(not_success),
                    showPop](VantroVideoStatus status) {
        const char* term = nullptr;
        switch (status) {
            case VantroVideoStatus::SUCCESS:
                if (success)
                    success();
                // No popup from here, even with showPop on; a caller that wants a confirmation
                // shows it in success.
                return;
            case VantroVideoStatus::NONET:
                term = "AD/NONET";
                break;
            case VantroVideoStatus::NOREADY:
                term = "AD/NOREADY";
                break;
            case VantroVideoStatus::FAIL:
            case VantroVideoStatus::CANCEL:
                term = "AD/BREAK";
                break;
            case VantroVideoStatus::SHOW:
            case VantroVideoStatus::CLOSE:
                // Neither is an outcome: after CLOSE the receiver sends SUCCESS or CANCEL
                // separately.
                return;
        }
        if (!showPop) {
            if (not_success)
                not_success();
            return;
        }
        // Each case that gets this far has set term, so it is not null here.
        PopupView::Show(not_success, false, TermTranslations::Get(term), true);
    };
    VantroAdManager::Instance()->ShowVideo(std::move(handler), place);
}

}  // namespace vantro
