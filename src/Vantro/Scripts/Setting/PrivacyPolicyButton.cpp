/*
 * Logs the click, then opens the address that ConstStringKey gives for the privacy page.
 */
#include "Vantro/Scripts/Setting/PrivacyPolicyButton.h"

#include "engine/Browser.h"
#include "engine/Log.h"
#include "shell/ConstStringKey.h"

using shell::ConstStringKey;

namespace vantro {

void PrivacyPolicyButton::OnClick() {
    engine::Log::Debug("Privacy button clicked");
    engine::Browser::Open(ConstStringKey::VANTRO_PRIVACY());
}

}  // namespace vantro
