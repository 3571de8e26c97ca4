/*
 * Forwards the show and hide steps of the toggle button to the advert facade.
 */
#include "Vantro/Scripts/Ad/BannerButton.h"

#include "Vantro/Scripts/Ad/VantroAdManager.h"

namespace vantro {

void BannerButton::ShowAd() {
    VantroAdManager::Instance()->ShowBanner();
}

void BannerButton::HideAd() {
    VantroAdManager::Instance()->HideBanner();
}

}  // namespace vantro
