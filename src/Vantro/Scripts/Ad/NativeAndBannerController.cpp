/*
 * Passes a scene's banner and native-advert requests to the advert facade, with the nativeAd
 * element giving the native advert its place and size. Awake publishes the instance, and OnDestroy
 * clears it unless a newer controller has taken over.
 */
#include "Vantro/Scripts/Ad/NativeAndBannerController.h"

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace vantro {

thread_local NativeAndBannerController* NativeAndBannerController::instance = nullptr;

void NativeAndBannerController::Awake() {
    instance = this;
}

void NativeAndBannerController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void NativeAndBannerController::playBanner() {
    VantroAdManager::Instance()->ShowBanner();
}

void NativeAndBannerController::hideBanner() {
    VantroAdManager::Instance()->HideBanner();
    engine::Log::Debug("调用了NativeAndBannerManager hideBanner()");
}

void NativeAndBannerController::playNative() {
    // Without an element there is no rectangle to show the advert in, so the request is dropped.
    if (!nativeAd)
        return;
    nativeAd->gameObject->SetActive(true);
    nativeAd->ShowNativeAd();
}

void NativeAndBannerController::hideNative() {
    if (nativeAd)
        nativeAd->gameObject->SetActive(false);
    // Called even without an element, since a native advert can also be shown straight through the
    // facade, as NativeButton does when no controller exists.
    VantroAdManager::Instance()->HideNative(false);
}

void NativeAndBannerController::NativeSize(int& width, int& height) const {
    if (!nativeAd)
        return;
    NativeAd::ScreenRect r = nativeAd->Measure();
    width = r.width;
    height = r.height;
}

}  // namespace vantro
