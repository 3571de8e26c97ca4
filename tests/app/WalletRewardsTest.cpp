#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "app/CashFlowRun.h"

using app::ScriptDriver;

using Json = ScriptDriver::Json;

namespace {

Json Locks(int gate, int offer) {
    return {{"CanICheckEndGame", gate}, {"CanIPopupSomeHOngbao", offer}};
}

// A new player's first win of level 1: the guide is open on step one.
void OpenGuide(CashFlowRun& cash) {
    cash.server.Queue("/account/loginWechat", LocalServer::Json(Ok(R"({"token":"t-1"})")));
    cash.StartLevel(1);
    cash.server.Queue("/user/cornucopia", LocalServer::Json(Cornucopia(1, 0)));
    cash.Win();
    ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoGuidePopup"}));
}

// A returning player on level 1 whose level envelope is open after the win.
void OpenLevelEnvelope(CashFlowRun& cash) {
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.server.Queue("/user/cornucopia", LocalServer::Json(Cornucopia(1, 0)));
    cash.StartLevel(1);
    cash.Run("advance 2");
    cash.Win();
    ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoPopup"}));
    cash.Run("advance 0.6");
}

std::set<std::string> RequestIds(const LocalServer& server, const std::string& path) {
    std::set<std::string> ids;
    for (const auto& r : server.RequestsTo(path))
        ids.insert(r.requestId);
    return ids;
}

}  // namespace

// Presses of the guide's open button while its free reward is in flight send no second one.
TEST(WalletRewards, TheGuidesFreeRewardIsAskedForOnceWhateverThePresses) {
    CashFlowRun cash;
    OpenGuide(cash);
    cash.server.Queue("/coin/reward", LocalServer::Slow(4000, Reward(3000, 3000, 5, 5)));
    for (int press = 0; press < 3; ++press) {
        cash.Run("press Open");
        cash.Run("advance 0.6");
        cash.Run("net 0.2");
    }
    EXPECT_EQ(cash.State()["pending"], Json{"GuideReward"});
    cash.Settle();
    EXPECT_EQ(cash.Bodies("/coin/reward").size(), 1u);
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 3000);
    EXPECT_EQ(cash.Prefs()["GuideStep"], 2);
}

// The free reward's reply lost after the server did the work: the machinery sends it again with
// the same request id (the server answers a repeat with its first reply), and once given up the
// balances are asked of the server — not a second free reward; the guide can then be closed.
TEST(WalletRewards, ALostFreeRewardIsNotAskedForAgain) {
    CashFlowRun cash;
    OpenGuide(cash);
    for (int attempt = 0; attempt < 5; ++attempt)
        cash.server.Queue("/coin/reward", LocalServer::Drop());
    cash.server.Always(LocalServer::Json(Ok(R"({"coin":3000,"ingot":5,"luck_coin":0})")));
    cash.Run("press Open");
    cash.Settle();
    cash.Run("advance 0.6");
    cash.Run("press Open");
    cash.Settle();
    EXPECT_EQ(RequestIds(cash.server, "/coin/reward").size(), 1u) << "one reward, one id";
    EXPECT_EQ(cash.server.RequestsTo("/coin/reward").size(), 5u) << "its attempts";
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 3000) << "the server's balance";
    cash.Run("advance 2");
    cash.Run("press Close");
    cash.Run("advance 1");
    EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
}

// Each reward kind is in flight once: a second press of the envelope's open button while its
// reward is asked for plays no video and sends nothing.
TEST(WalletRewards, ASecondOpenWhileTheLevelEnvelopesRewardIsInFlightDoesNothing) {
    CashFlowRun cash;
    OpenLevelEnvelope(cash);
    cash.Run("ads fill");
    cash.Run("press Open");
    cash.Run("advance 0.3");
    cash.server.Queue("/coin/reward", LocalServer::Slow(4000, Reward(120, 3120, 60, 60)));
    cash.Run("ad finish");
    cash.Run("advance 0.1");
    cash.Run("net 0.2");
    ASSERT_EQ(cash.State()["pending"], Json{"LevelReward"});
    cash.Run("advance 0.6");
    cash.Run("press Open");
    cash.Run("advance 0.3");
    EXPECT_EQ(cash.State()["ad"], nullptr) << "no second video";
    cash.Settle();
    EXPECT_EQ(cash.Bodies("/coin/reward").size(), 1u);
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 3120);
}

// A reward reply lost after the server did the work (no data, dropped on every attempt): the
// balances are asked of the server, and the envelope gives no second reward for another video.
TEST(WalletRewards, AnEnvelopeWhoseRewardReplyIsLostGivesNoSecondReward) {
    const char* faults[] = {"no data", "dropped"};
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        CashFlowRun cash;
        OpenLevelEnvelope(cash);
        cash.Run("ads fill");
        cash.Run("press Open");
        cash.Run("advance 0.3");
        if (fault == std::string("no data"))
            cash.server.Queue("/coin/reward", LocalServer::Json(Ok("null")));
        else
            for (int attempt = 0; attempt < 5; ++attempt)
                cash.server.Queue("/coin/reward", LocalServer::Drop());
        cash.server.Always(LocalServer::Json(Ok(R"({"coin":3120,"ingot":60,"luck_coin":0})")));
        cash.Run("ad finish");
        cash.Settle();
        EXPECT_EQ(cash.State()["balances"]["hongbao"], 3120) << "the server's balance";
        cash.Run("advance 0.6");
        cash.Run("ads fill");
        cash.Run("press Open");
        cash.Run("advance 0.3");
        EXPECT_EQ(cash.State()["ad"], nullptr) << "no second video";
        EXPECT_EQ(RequestIds(cash.server, "/coin/reward").size(), 1u);
        cash.Run("press Close");
        cash.Run("advance 1");
        EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    }
}

// Values out of range in a reward reply are refused: the balances stay, and the server is asked.
TEST(WalletRewards, ARewardReplyOutOfRangeChangesNoBalance) {
    CashFlowRun cash;
    OpenLevelEnvelope(cash);
    cash.Run("ads fill");
    cash.Run("press Open");
    cash.Run("advance 0.3");
    cash.WatchVideoFor("10", Reward(100, -50000, 5, 5));
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 0);
    EXPECT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoPopup"})) << "no reward shown";
    EXPECT_FALSE(cash.server.RequestsTo("/game/user/info").empty());
}

// An HTTP time-out that lets a reply come 14 s late, after the 10-s wait budget.
constexpr double kBeyondTheBudget = 20;

// A request the won level waits on holds it for the wait budget only: the lucky envelope's, the
// cash envelope's after its video and the guide's. Then the locks are released and the level
// ends in its win popup; the reply that still comes opens nothing, and the cash progress it
// brings still counts.
TEST(WalletRewards, ASlowRequestHoldsTheLevelForTheBudgetOnly) {
    struct Case {
        const char* name;
        std::function<void(CashFlowRun&)> hold;
        double cash;  // the cash balance once the late reply is in
    };
    const LocalServer::Script slowCornucopia = LocalServer::Slow(14000, Cornucopia(1, 0));
    const Case cases[] = {
        {"lucky envelope",
         [&](CashFlowRun& cash) {
             cash.Run("set-pref LastLevelNotOpenReward int 1");
             cash.server.Queue("/user/cornucopia", slowCornucopia);
             cash.Run("tap 0 0");
         },
         0},
        {"cash envelope",
         [](CashFlowRun& cash) {
             cash.Run("set-pref CashHongbaoRemainTimes int 1");
             cash.Run("set-pref CashHongbaoCountDown int 0");
             cash.Run("tap 0 0");
             cash.Settle();
             cash.Run("ads fill");
             cash.Run("advance 0.6");
             cash.Run("press Open");
             cash.Run("advance 0.3");
             cash.server.Queue("/envelopes/update",
                               LocalServer::Slow(14000, Ok(R"({"luck_coin":3500,)"
                                                           R"("current_progress":"0.3"})")));
             cash.Run("ad finish");
         },
         600000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashFlowRun cash(kBeyondTheBudget);
        cash.Run("set-pref isLoginedWhenisVisitor int 1");
        cash.Run("set-pref isHongbaoGuideFinish int 1");
        cash.StartLevel(3);
        c.hold(cash);
        cash.Run("advance 8");
        EXPECT_EQ(cash.State()["locks"], Locks(0, 1));
        EXPECT_EQ(cash.State()["gameFinished"], false);
        cash.Run("advance 3");
        EXPECT_EQ(cash.State()["locks"], Locks(0, 1)) << "the budget's real time has not passed";
        cash.Run("net 10.5");
        cash.Run("advance 0.1");
        EXPECT_EQ(cash.State()["locks"], Locks(1, 0));
        cash.Run("advance 1.5");
        EXPECT_EQ(cash.State()["gameFinished"], true);
        cash.Settle();
        EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}))
            << "the late reply opens nothing";
        EXPECT_EQ(cash.State()["balances"]["cash"], c.cash);
    }
}

// The guide's state asked after the first win: a server that answers late lets the win popup
// open after the budget; the late reply opens no guide over it.
TEST(WalletRewards, TheGuidesSlowReplyHoldsTheWinForTheBudgetOnly) {
    CashFlowRun cash(kBeyondTheBudget);
    cash.server.Queue("/account/loginWechat", LocalServer::Json(Ok(R"({"token":"t-1"})")));
    cash.StartLevel(1);
    cash.server.Queue("/user/cornucopia", LocalServer::Slow(14000, Cornucopia(1, 0)));
    cash.Run("tap 0 0");
    cash.Run("advance 8");
    EXPECT_EQ(cash.State()["popups"], Json::array());
    cash.Run("advance 4");
    EXPECT_EQ(cash.State()["popups"], Json::array()) << "the budget's real time has not passed";
    cash.Run("net 10.5");
    cash.Run("advance 1");
    EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    cash.Settle();
    EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
}

// The cash-layer start of a new player on level 2: requests that carry the token wait for the
// visitor login, so every one of them carries the token it gave.
TEST(WalletRewards, TheStartSendsTokenBearingRequestsOnlyAfterTheVisitorLogin) {
    CashFlowRun cash;
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.server.Queue("/account/loginWechat",
                      LocalServer::Slow(500, Ok(R"({"token":"fresh","member_id":4})")));
    cash.Run("level 2");
    cash.Run("advance 0.1");
    cash.Run("net 0.1");
    EXPECT_EQ(cash.server.Requests().size(), 1u) << "the login alone";
    cash.Settle();
    cash.Run("advance 2.5");
    const auto requests = cash.server.Requests();
    ASSERT_GT(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/account/loginWechat");
    for (size_t i = 1; i < requests.size(); ++i) {
        SCOPED_TRACE(requests[i].path);
        EXPECT_EQ(nlohmann::json::parse(requests[i].body).value("token", ""), "fresh");
    }
}

// "/user/online" with an interval of 0 or less keeps the stored pause; the envelope comes back.
TEST(WalletRewards, AnOnlineIntervalOfZeroKeepsTheStoredOne) {
    for (int interval : {0, -5}) {
        SCOPED_TRACE(interval);
        CashFlowRun cash;
        cash.Run("set-pref isLoginedWhenisVisitor int 1");
        cash.Run("set-pref isHongbaoGuideFinish int 1");
        cash.Run("set-pref OnlineHongbaoInterval int 30");
        cash.server.Queue("/user/online",
                          LocalServer::Json(Ok(R"({"enable":1,"count_down":5,"remain_times":3,)"
                                               R"("interval":)" +
                                               std::to_string(interval) + "}")));
        cash.StartLevel(2);
        EXPECT_EQ(cash.Prefs()["OnlineHongbaoInterval"], 30);
        EXPECT_EQ(cash.State()["onlineHongbao"]["button"], true);
    }
    // A pause left with nothing to run ends at once: the next countdown is asked for.
    CashFlowRun cash;
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.Run("set-pref OnlineHongbaoInterval int 0");
    cash.Run("set-pref OnlineHongbaoRVShowedInterval int 1");
    cash.server.Queue("/user/online",
                      LocalServer::Json(Ok(R"({"enable":1,"count_down":5,"remain_times":3,)"
                                           R"("interval":30})")));
    cash.StartLevel(2);
    EXPECT_EQ(cash.Prefs()["OnlineHongbaoRVShowedInterval"], 0);
    EXPECT_EQ(cash.server.RequestsTo("/user/online").size(), 1u);
    EXPECT_EQ(cash.State()["onlineHongbao"]["button"], true);
}
