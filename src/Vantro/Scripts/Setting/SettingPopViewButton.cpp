/*
 * Passes a click straight to the button's own bridge object.
 */
#include "Vantro/Scripts/Setting/SettingPopViewButton.h"

void SettingPopViewButton::OnClick() {
    vanTroCurrentcyAdSingle.showAgreementPermissionPop();
}
