#include <gtest/gtest.h>

#include <string>

#include "app/CashFlowRun.h"

using app::ScriptDriver;

using Json = ScriptDriver::Json;

namespace {

// A new player's first win of level 1 with the guide's cornucopia reply and first reward queued.
void OpenGuide(CashFlowRun& cash) {
    cash.server.Queue("/account/loginWechat", LocalServer::Json(Ok(R"({"token":"t-1"})")));
    cash.StartLevel(1);
    cash.server.Queue("/user/cornucopia", LocalServer::Json(Cornucopia(1, 0)));
    cash.Win();
}

}  // namespace

// A new player who wins level 1 is walked through the guide: the first envelope opens without a
// video (ad_value 0), the balance grows, and only the last step's button ends the guide and
// opens the win popup.
TEST(CashGuide, WalksANewPlayerThroughTheFirstEnvelopeToTheWinPopup) {
    CashFlowRun cash;
    OpenGuide(cash);
    EXPECT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoGuidePopup"}));
    EXPECT_EQ(cash.Prefs()["GuideStep"], 1);
    cash.server.Queue("/coin/reward", LocalServer::Json(Reward(3000, 3000, 5, 5)));
    EXPECT_EQ(cash.Run("press Open")["taken"], true);
    cash.Settle();
    const auto rewards = cash.Bodies("/coin/reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["event_id"], "pass_bag");
    EXPECT_EQ(rewards[0]["ad_value"], 0);
    EXPECT_EQ(rewards[0]["ad_type"], 1);
    EXPECT_EQ(cash.State()["ad"], nullptr) << "the first envelope needs no video";
    EXPECT_EQ(cash.Prefs()["GuideStep"], 2);
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 3000);
    EXPECT_EQ(cash.State()["balances"]["ingot"], 5);
    cash.Run("advance 0.6");
    cash.Run("press Next");
    cash.Run("advance 0.3");
    EXPECT_EQ(cash.Prefs()["GuideStep"], 3);
    EXPECT_EQ(cash.Prefs().value("isHongbaoGuideFinish", 0), 0);
    cash.Run("advance 0.6");
    cash.Run("press Next");
    cash.Run("advance 1");
    EXPECT_EQ(cash.Prefs()["isHongbaoGuideFinish"], 1);
    EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    EXPECT_EQ(cash.Prefs()["GuideStep"], 3) << "the step is not reset after the guide";
}

// The close button shows after 2 seconds and never closes the guide: three presses do nothing,
// the fourth plays a video whose reward (ad_value the stored eCPM truncated) shows step two
// even from step three.
TEST(CashGuide, TheFourthPressOfTheCloseButtonPlaysAVideoForAnotherReward) {
    CashFlowRun cash;
    cash.Run("set-pref GuideStep int 3");
    OpenGuide(cash);
    EXPECT_EQ(cash.Prefs()["GuideStep"], 3) << "an interrupted guide reopens in its step";
    EXPECT_TRUE(cash.Run("press Close").contains("error")) << "hidden for 2 seconds";
    cash.Run("advance 2");
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        EXPECT_EQ(cash.Run("press Close")["taken"], true);
        cash.Run("advance 0.6");
        EXPECT_EQ(cash.State()["ad"], nullptr);
        EXPECT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoGuidePopup"}));
    }
    cash.Run("press Close");
    cash.Run("advance 0.3");
    ASSERT_NE(cash.State()["ad"], nullptr);
    const auto rewards = cash.WatchVideoFor("12.9", Reward(1200, 4200, 2, 7));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["ad_value"], 12);
    EXPECT_EQ(cash.Prefs()["GuideStep"], 2);
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 4200);
    EXPECT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoGuidePopup"}));
}

// Starting a level above 1 marks the guide as finished without showing it, and the guide is
// shown before any level envelope.
TEST(CashGuide, ALaterLevelFinishesTheGuideUnseenAndLevelOneAlwaysShowsItFirst) {
    {
        CashFlowRun cash;
        cash.StartLevel(2);
        EXPECT_EQ(cash.Prefs()["isHongbaoGuideFinish"], 1);
    }
    CashFlowRun cash;
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    // Even a server that allows the level envelope at once gets the guide first.
    cash.server.Queue("/user/cornucopia", LocalServer::Json(Cornucopia(1, 0)));
    cash.StartLevel(1);
    EXPECT_EQ(cash.server.RequestsTo("/user/cornucopia").size(), 0u)
        << "a logged-in player on level 1 with the guide unfinished has no state until a win";
    cash.Win();
    EXPECT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoGuidePopup"}));
}

// A server that fails a reward request of the guide (given up after the retries, an unreadable
// reply, a reply without data or with an error code) leaves the guide in its step, and from then
// on the close button closes it the normal way: the guide is finished and the won level reaches
// its win popup with the locks free. This holds for the first reward and for the close button's
// video reward.
TEST(CashGuide, AFailedRewardRequestLetsTheCloseButtonEndTheGuideInTheWinPopup) {
    struct Failure {
        const char* name;
        LocalServer::Script reply;
    };
    const Failure failures[] = {
        {"given up", LocalServer::Status(500)},
        {"unreadable", LocalServer::Json("<<< not json >>>")},
        {"no data", LocalServer::Json(R"({"code":0,"message":""})")},
        {"error code", LocalServer::Json(R"({"code":3,"message":"今日红包已领完","data":{}})")}};
    struct Request {
        const char* name;
        int stepBefore;
        void (*ask)(CashFlowRun&);
    };
    const Request requests[] = {
        {"first reward", 1, [](CashFlowRun& cash) { cash.Run("press Open"); }},
        {"video reward", 3, [](CashFlowRun& cash) {
             for (int press = 1; press <= 4; ++press) {
                 cash.Run("press Close");
                 cash.Run("advance 0.6");
             }
             ASSERT_NE(cash.State()["ad"], nullptr);
             cash.Run("ad finish");
         }}};
    for (const Request& request : requests)
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(request.name) + ", " + failure.name);
            CashFlowRun cash(1.0);
            cash.Run("set-pref GuideStep int " + std::to_string(request.stepBefore));
            OpenGuide(cash);
            cash.Run("advance 2");  // the close button is shown
            cash.server.Always(failure.reply);
            request.ask(cash);
            cash.Settle();
            ASSERT_EQ(cash.Bodies("/coin/reward").empty(), false);
            EXPECT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoGuidePopup"}));
            EXPECT_EQ(cash.Prefs()["GuideStep"], request.stepBefore) << "the guide keeps its step";
            EXPECT_EQ(cash.Run("press Close")["taken"], true);
            cash.Run("advance 1");
            cash.Settle();
            const Json s = cash.State();
            EXPECT_EQ(s["popups"], (Json{"Popups/WinPopup"}));
            EXPECT_EQ(s["gameFinished"], true);
            EXPECT_EQ(s["locks"], (Json{{"CanICheckEndGame", 1}, {"CanIPopupSomeHOngbao", 0}}));
            EXPECT_EQ(cash.Prefs()["isHongbaoGuideFinish"], 1);
        }
}
