/*
 * Shows or hides the native advert through the scene's controller when one exists, else directly
 * through the facade, at position (0, 0) with the default size.
 */
#include "Vantro/Scripts/Ad/NativeButton.h"

#include "Vantro/Scripts/Ad/NativeAndBannerController.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"

namespace vantro {

void NativeButton::ShowAd() {
    if (NativeAndBannerController* controller = NativeAndBannerController::Existing())
        controller->playNative();
    else
        VantroAdManager::Instance()->ShowNative(0, 0, VantroAdManager::kDefaultNativeWidth,
                                                VantroAdManager::kDefaultNativeHeight);
}

// The controller is looked up afresh, so a hide may take another route than the show before it;
// both routes end in HideNative(false).
void NativeButton::HideAd() {
    if (NativeAndBannerController* controller = NativeAndBannerController::Existing())
        controller->hideNative();
    else
        VantroAdManager::Instance()->HideNative(false);
}

}  // namespace vantro
