#include "cash/scene/CashServices.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/wallet/HongbaoLocks.h"
#include "engine/Prefs.h"
#include "puzzle/GameScene.h"

namespace cash {

using engine::Prefs;

namespace {

constexpr int kFirstLevelWithGoalOffers = 3;
constexpr int kCashTrialLevel = 2;

bool CashEnvelopeAvailable() {
    return Prefs::GetInt("CashHongbaoRemainTimes", 0) >= 1 &&
           Prefs::GetInt("CashHongbaoCountDown", 0) <= 0;
}

}  // namespace

void GameSceneCash::GoalChanged(bool completed) {
    const int level = scene ? scene->level.id : 0;
    if (!completed) {
        if (level == kCashTrialLevel && Prefs::GetInt("CashPopupIsUp", 0) == 0) {
            // An open envelope holds the end check until it closes, so that nothing opens over it.
            HongbaoLocks::Take();
            if (!CashServices::Get().showCashHongbaoPopup(*this))
                HongbaoLocks::Release(false);
            Prefs::SetInt("CashPopupIsUp", 1);
        }
        return;
    }
    if (level < kFirstLevelWithGoalOffers)
        return;
    // An offer is pending or open: it keeps the end check held until it is done.
    if (HongbaoLocks::OfferPending())
        return;
    HongbaoLocks::Take();
    if (CashEnvelopeAvailable() && CashLevelQualifies(level) &&
        Prefs::GetInt("CashPopupIsUp", 0) == 0) {
        Prefs::SetInt("CashPopupIsUp", 1);
        // A manager that declines (or none at all) releases the locks at once.
        if (!CashServices::Get().showCashHongbaoPopup(*this))
            HongbaoLocks::Release(false);
        return;
    }
    if (Prefs::GetInt("LastLevelNotOpenReward", 0) == 1 &&
        CashServices::Get().openLuckyHongbao(*this))
        return;
    HongbaoLocks::Release(false);
}

bool GameSceneCash::CashLevelQualifies(int level) {
    if (Prefs::GetInt("CashHongbaoCloseInLevelTwo", 0) != 1)
        return true;
    int interval = Prefs::GetInt("cash_envelope_level_interval", 1);
    // An interval below 1 cannot divide the levels; it reads as the default.
    if (interval < 1)
        interval = 1;
    if (interval == 1 || interval == 2)
        return level % interval == 0;
    return level % interval == 2;
}

}  // namespace cash
