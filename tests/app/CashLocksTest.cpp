#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/CashFlowRun.h"

using app::ScriptDriver;

using Json = ScriptDriver::Json;

namespace {

Json Locks(int gate, int offer) {
    return {{"CanICheckEndGame", gate}, {"CanIPopupSomeHOngbao", offer}};
}

// The keys the game scene resets when the app quits during it, besides the locks.
const char* const kResetOnQuit[] = {"OnlineHongbaoFirstShowOnStartGame",
                                    "CashHongbaoCountDown",
                                    "OnlineHongbaoRemainTimes",
                                    "OnlineHongbaoCountDown",
                                    "PiggyBankOpenThisTime",
                                    "PiggyBankWithdrawalToday"};

// Level 3 (guide done) with an envelope offer armed by `arm`, whose winning move completes the
// goal: the offer takes both locks and the level waits.
void WinHeld(CashFlowRun& cash, const std::function<void(CashFlowRun&)>& arm) {
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.StartLevel(3);
    arm(cash);
    cash.Run("tap 0 0");
}

void ArmCashEnvelope(CashFlowRun& cash) {
    cash.Run("set-pref CashHongbaoRemainTimes int 1");
    cash.Run("set-pref CashHongbaoCountDown int 0");
}

// The lucky envelope armed, the server's answer to its request given.
std::function<void(CashFlowRun&)> ArmLucky(LocalServer::Script answer, bool always = false) {
    return [answer, always](CashFlowRun& cash) {
        cash.Run("set-pref LastLevelNotOpenReward int 1");
        if (always)
            cash.server.Always(answer);
        else
            cash.server.Queue("/user/cornucopia", answer);
    };
}

}  // namespace

// Every way out of an envelope offered when a goal completes frees both locks, and the level
// that waited for it ends in its win popup: the cash envelope closed unopened, the cash progress
// closed after the envelope was opened, the lucky envelope closed, declined by the server, or
// its request given up after the retries. (The releases inside the goal hook itself are in
// CashGoalHookTest.)
TEST(CashLocks, EveryReleaseOfAnOfferEndsTheLevelThatWaitedForIt) {
    struct Case {
        const char* name;
        std::function<void(CashFlowRun&)> arm;
        Json offered;  // the popups while the offer is held (none: it ends by itself)
        std::function<void(CashFlowRun&)> release;
    };
    auto press = [](const char* button) {
        return [button](CashFlowRun& cash) { cash.Run(std::string("press ") + button); };
    };
    const Case cases[] = {
        {"cash envelope closed unopened", ArmCashEnvelope, Json{"Hongbao/CashHongbaoPopup"},
         press("Close")},
        {"cash progress closed after the cash envelope was opened", ArmCashEnvelope,
         Json{"Hongbao/CashHongbaoPopup"},
         [](CashFlowRun& cash) {
             cash.Run("ads fill");
             cash.Run("press Open");
             cash.Run("advance 0.3");
             cash.server.Queue("/envelopes/update",
                               LocalServer::Json(Ok(R"({"luck_coin":3500,"current_progress":"0.3",)"
                                                    R"("remain_times":0})")));
             cash.Run("ad finish");
             cash.Settle();
             ASSERT_EQ(cash.State()["popups"], Json{"Hongbao/CashWithdrawalPopup"});
             EXPECT_EQ(cash.State()["locks"], Locks(0, 1)) << "still held on the progress";
             cash.Run("advance 0.6");
             cash.Run("press Close");
         }},
        {"lucky envelope closed", ArmLucky(LocalServer::Json(Cornucopia(1, 0))),
         Json{"Hongbao/HongbaoPopup"}, press("Close")},
        {"lucky envelope declined by the server", ArmLucky(LocalServer::Json(Cornucopia(0, 0))),
         Json::array(), [](CashFlowRun&) {}},
        {"lucky envelope's request given up", ArmLucky(LocalServer::Status(500), true),
         Json::array(), [](CashFlowRun&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashFlowRun cash;
        WinHeld(cash, c.arm);
        EXPECT_EQ(cash.State()["locks"], Locks(0, 1));
        cash.Settle();
        EXPECT_EQ(cash.State()["popups"], c.offered);
        if (!c.offered.empty()) {
            EXPECT_EQ(cash.State()["gameFinished"], false) << "the level waits for the offer";
        }
        cash.Run("advance 0.6");
        c.release(cash);
        cash.Run("advance 1.5");
        cash.Settle();
        EXPECT_EQ(cash.State()["locks"], Locks(1, 0));
        EXPECT_EQ(cash.State()["gameFinished"], true);
        EXPECT_EQ(cash.State()["popups"], Json{"Popups/WinPopup"});
    }
}

// Quitting while an offer holds the level frees both locks and resets the timed envelopes'
// keys, so that the next run starts free.
TEST(CashLocks, QuittingDuringAGameSceneFreesTheLocksAndResetsTheTimedEnvelopes) {
    CashFlowRun cash;
    WinHeld(cash, ArmLucky(LocalServer::Json(Cornucopia(1, 0))));
    cash.Settle();
    ASSERT_EQ(cash.State()["popups"], Json{"Hongbao/HongbaoPopup"});
    for (const char* key : kResetOnQuit)
        cash.Run(std::string("set-pref ") + key + " int 1");
    cash.Run("quit");
    const Json prefs = cash.Prefs();
    EXPECT_EQ(prefs["CanICheckEndGame"], 1);
    EXPECT_EQ(prefs["CanIPopupSomeHOngbao"], 0);
    for (const char* key : kResetOnQuit)
        EXPECT_EQ(prefs[key], 0) << key;
}
