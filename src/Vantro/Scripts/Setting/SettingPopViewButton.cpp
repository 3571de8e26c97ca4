/*
 * Passes the click on to the native side through its bridge member.
 */
#include "Vantro/Scripts/Setting/SettingPopViewButton.h"

namespace vantro {

void SettingPopViewButton::OnClick() {
    vanTroCurrentcyAdSingle.showAgreementPermissionPop();
}

}  // namespace vantro
