/*
 * Deactivates its own object on enable, and on a click opens the store address built from the
 * market prefix and the app's identifier.
 */
#include "Vantro/Scripts/Setting/FeedbackButton.h"

#include "engine/Browser.h"
#include "engine/Device.h"
#include "engine/GameObject.h"

namespace vantro {

void FeedbackButton::OnEnable() {
    gameObject->SetActive(false);
}

void FeedbackButton::OnClick() {
    engine::Browser::Open(StoreAddress());
}

std::string FeedbackButton::StoreAddress() {
    return kStorePage + engine::Device::Get().appIdentifier;
}

}  // namespace vantro
