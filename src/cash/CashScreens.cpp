/*
 * Registers the templates of the withdrawal and envelope screens and ties them to the game scene:
 * StartIn installs the buttons component, which GoalsPopupClosed later looks up to open the piggy
 * bank.
 */
#include "cash/CashScreens.h"

#include "cash/envelopes/CashHongbaoPopup.h"
#include "cash/envelopes/CashWithdrawalPopup.h"
#include "cash/scene/GameSceneCashButtons.h"
#include "cash/withdrawals/ExplainPopup.h"
#include "cash/withdrawals/PiggyBankPopup.h"
#include "cash/withdrawals/WithdrawalHongbaoPopup.h"
#include "cash/withdrawals/WithdrawalRecordItem.h"
#include "cash/withdrawals/WithdrawalRecordPopup.h"
#include "cash/withdrawals/WithdrawalSuccessPopup.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "puzzle/GameScene.h"

namespace cash {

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

// A missing flag counts as an unfinished guide. CashSceneParts::GameSceneStarted may write the
// flag, so it has to do that before calling this.
void CashScreens::StartIn(puzzle::GameScene& scene) {
    GameSceneCashButtons::InstallIn(scene)->StartTimedEnvelopes(
        engine::Prefs::GetInt("isHongbaoGuideFinish", 0) == 1);
}

// Does nothing on a scene without the buttons.
void CashScreens::GoalsPopupClosed(puzzle::GameScene& scene) {
    if (auto* buttons = scene.gameObject->GetComponent<GameSceneCashButtons>())
        buttons->OpenPiggyBankOfTheDay();
}

}  // namespace cash
