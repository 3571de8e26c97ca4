/*
 * Acts by the button's number: Inter2 switches its object off whenever it is enabled, and Inter1
 * asks the facade for an interstitial when clicked.
 */
#include "Vantro/Scripts/Ad/InterVideoButton.h"

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "engine/GameObject.h"
#include "shell/ConstStringKey.h"

using shell::ConstStringKey;

namespace vantro {

void InterVideoButton::OnEnable() {
    if (iVNumber == IVNumber::Inter2)
        gameObject->SetActive(false);
}

void InterVideoButton::OnClick() {
    // A click on an Inter2 button passes through without effect.
    if (iVNumber == IVNumber::Inter1)
        VantroAdManager::Instance()->ShowInterstitial(nullptr, ConstStringKey::VANTRO_SDK_INTERID(),
                                                      "test1");
}

}  // namespace vantro
