/*
 * Gathers the template registration of the withdrawal, envelope and piggy bank screens, and
 * forwards two moments of the game scene to GameSceneCashButtons. The start installs that
 * component, and the close of the goals popup uses its instance if there is one.
 */
#include "cash/CashScreens.h"

#include "cash/CashHongbaoPopup.h"
#include "cash/CashWithdrawalPopup.h"
#include "cash/ExplainPopup.h"
#include "cash/GameSceneCashButtons.h"
#include "cash/PiggyBankPopup.h"
#include "cash/WithdrawalHongbaoPopup.h"
#include "cash/WithdrawalRecordItem.h"
#include "cash/WithdrawalRecordPopup.h"
#include "cash/WithdrawalSuccessPopup.h"
#include "engine/Prefs.h"

void CashScreens::Register() {
    WithdrawalHongbaoPopup::Register();
    WithdrawalSuccessPopup::Register();
    ExplainPopup::Register();
    WithdrawalRecordPopup::Register();
    WithdrawalRecordItem::Register();
    CashWithdrawalPopup::Register();
    CashHongbaoPopup::Register();
    PiggyBankPopup::Register();
}

void CashScreens::StartIn(puzzle::GameScene& scene) {
    // The argument is true just when the stored value is exactly 1; a player with nothing stored
    // gets the default 0 and so false.
    GameSceneCashButtons::InstallIn(scene)->StartTimedEnvelopes(
        engine::Prefs::GetInt("isHongbaoGuideFinish", 0) == 1);
}

void CashScreens::GoalsPopupClosed() {
    if (GameSceneCashButtons::instance)
        GameSceneCashButtons::instance->OpenPiggyBankOfTheDay();
}
