#include <gtest/gtest.h>

#include <string>

#include "app/CashFlowRun.h"
#include "cash/scene/CashServices.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/wallet/HongbaoLocks.h"
#include "engine/Prefs.h"

using app::ScriptDriver;
using cash::CashServices;
using cash::GameSceneCash;
using cash::HongbaoLocks;

using Json = ScriptDriver::Json;

namespace {

// Stands in for the timed-envelope managers: counts the offers and takes them or declines.
struct Managers {
    int cashOffers = 0;
    int luckyOffers = 0;
    Managers(bool takeCash, bool takeLucky) {
        CashServices::Get().showCashHongbaoPopup = [this, takeCash](GameSceneCash&) {
            ++cashOffers;
            return takeCash;
        };
        CashServices::Get().openLuckyHongbao = [this, takeLucky](GameSceneCash&) {
            ++luckyOffers;
            return takeLucky;
        };
    }
    ~Managers() {
        CashServices::Get().showCashHongbaoPopup = nullptr;
        CashServices::Get().openLuckyHongbao = nullptr;
    }
};

// The one-move level with two Block1 goals that its move completes together.
TestLevel TwoGoalsOneMove() {
    TestLevel layout = LevelDriverRun::LastMoveLevel(2);
    layout.goals.push_back({{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
                            {"blockType", "Block1"},
                            {"amount", 1}});
    return layout;
}

Json Locks(int gate, int offer) {
    return {{"CanICheckEndGame", gate}, {"CanIPopupSomeHOngbao", offer}};
}

}  // namespace

// From level 3 a completed goal takes both locks for an offer: an armed lucky envelope that is
// taken holds the level's end until its popup releases the locks (then the level ends); with
// nothing to offer the locks are released at once and the level ends as usual.
TEST(CashGoalHook, ACompletedGoalHoldsTheEndOnlyWhileAnOfferIsPending) {
    for (bool armed : {true, false}) {
        SCOPED_TRACE(armed ? "lucky envelope armed" : "nothing armed");
        CashFlowRun cash;
        Managers managers(false, true);
        cash.Run("set-pref isHongbaoGuideFinish int 1");
        cash.Run(std::string("set-pref LastLevelNotOpenReward int ") + (armed ? "1" : "0"));
        cash.StartLevel(3);
        cash.Win();
        EXPECT_EQ(managers.luckyOffers, armed ? 1 : 0);
        EXPECT_EQ(managers.cashOffers, 0);
        EXPECT_EQ(cash.State()["locks"], armed ? Locks(0, 1) : Locks(1, 0));
        EXPECT_EQ(cash.State()["gameFinished"], !armed);
        if (armed) {
            HongbaoLocks::Release(true);
            cash.Run("advance 1.5");
            EXPECT_EQ(cash.State()["gameFinished"], true);
        }
        EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    }
}

// Two goals completed by one move make one offer; the second completion leaves the gate held,
// so that nothing opens over the offer.
TEST(CashGoalHook, TwoGoalsCompletedByOneMoveMakeOneOffer) {
    CashFlowRun cash;
    Managers managers(false, true);
    cash.WriteLevel(3, TwoGoalsOneMove());
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.Run("set-pref LastLevelNotOpenReward int 1");
    cash.StartLevel(3);
    cash.Run("tap 0 0");
    EXPECT_EQ(managers.luckyOffers, 1);
    EXPECT_EQ(cash.State()["locks"], Locks(0, 1));
}

// The cash envelope: offered once per level play when the uses and cool-down allow it and the
// level qualifies; a manager that declines releases the locks.
TEST(CashGoalHook, TheCashEnvelopeIsOfferedOncePerPlayOfAQualifyingLevel) {
    CashFlowRun cash;
    Managers managers(false, false);
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.Run("set-pref CashHongbaoRemainTimes int 2");
    cash.StartLevel(3);
    cash.Win();
    EXPECT_EQ(managers.cashOffers, 1);
    EXPECT_EQ(cash.Prefs()["CashPopupIsUp"], 1);
    EXPECT_EQ(cash.State()["locks"], Locks(1, 0));
    EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    cash.Run("set-pref CashHongbaoCountDown int 5");
    cash.StartLevel(3);
    EXPECT_EQ(cash.Prefs()["CashPopupIsUp"], 0) << "cleared at each scene start";
    cash.Win();
    EXPECT_EQ(managers.cashOffers, 1) << "a cool-down is running";
}

// In level 2 the first change of a goal asks the cash-envelope manager once per play, whatever
// "CashHongbaoCloseInLevelTwo" holds; the envelope it opens holds both locks until it closes
// (released here by hand), so that the win waits for it. Level 1 never asks.
TEST(CashGoalHook, LevelTwoAsksTheCashEnvelopeManagerOncePerPlayAndLevelOneNever) {
    CashFlowRun cash;
    Managers managers(true, true);
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.Run("set-pref CashHongbaoCloseInLevelTwo int 1");
    cash.StartLevel(1);
    cash.Win();
    EXPECT_EQ(managers.cashOffers + managers.luckyOffers, 0);
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        cash.StartLevel(2);
        cash.Win();
        EXPECT_EQ(managers.cashOffers, play);
        EXPECT_EQ(cash.State()["locks"], Locks(0, 1));
        EXPECT_EQ(cash.State()["gameFinished"], false);
        HongbaoLocks::Release(true);
        cash.Run("advance 1.5");
        EXPECT_EQ(cash.State()["gameFinished"], true);
    }
}

// A lock that an earlier level left held (a request that gave up after the player moved on)
// does not hold the next one: a game scene starts with both locks free.
TEST(CashGoalHook, AGameSceneStartsWithTheLocksFree) {
    for (const char* held :
         {"set-pref CanICheckEndGame int 0", "set-pref CanIPopupSomeHOngbao int 1"}) {
        SCOPED_TRACE(held);
        CashFlowRun cash;
        cash.Run(held);
        cash.StartLevel(1);
        EXPECT_EQ(cash.State()["locks"], Locks(1, 0));
    }
}
