#include <gtest/gtest.h>

#include <string>

#include "app/CashFlowRun.h"
#include "cash/envelopes/HongbaoPopup.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/shared/SliderBar.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

using app::ScriptDriver;
using cash::GameSceneCash;
using cash::HongbaoPopup;

using Json = ScriptDriver::Json;

namespace {

// A returning player (logged in, guide done) on level 1 whose cornucopia reply is queued.
void StartReturning(CashFlowRun& cash, int enable, int countDown) {
    cash.Run("set-pref isLoginedWhenisVisitor int 1");
    cash.Run("set-pref isHongbaoGuideFinish int 1");
    cash.server.Queue("/user/cornucopia", LocalServer::Json(Cornucopia(enable, countDown)));
    cash.StartLevel(1);
}

}  // namespace

// The level envelope waits for the server's count-down: a count_down of 30 allows it from the
// 31st counted second on; before that, and when the server does not enable it, the win goes
// straight to the win popup.
TEST(CashLevelEnvelope, IsOfferedOnlyOnceTheServersCountDownHasPassed) {
    struct Case {
        int enable;
        double waitBeforeWin;
        const char* popup;
    };
    const Case cases[] = {
        {1, 20, "Popups/WinPopup"}, {1, 40, "Hongbao/HongbaoPopup"}, {0, 40, "Popups/WinPopup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enable) + " after " + std::to_string(c.waitBeforeWin));
        CashFlowRun cash;
        StartReturning(cash, c.enable, 30);
        cash.Run("advance " + std::to_string(c.waitBeforeWin));
        cash.Win();
        EXPECT_EQ(cash.State()["popups"], (Json{c.popup}));
    }
}

// The scene's seconds counter, played a frame at a time from the reply on: with a count_down of
// 30 it has counted 30 at 30.3 s (no envelope yet), 31 from the 31st second on (the envelope
// allowed), and stops there.
TEST(CashLevelEnvelope, TheSecondsCounterAllowsTheEnvelopeFromThe31stSecondAndStopsThere) {
    struct Step {
        double play;  // further seconds
        int counted;
        bool allowed;
    };
    const Step steps[] = {{27.5, 30, false}, {1, 31, true}, {20, 31, true}};
    CashFlowRun cash;
    StartReturning(cash, 1, 30);  // 2.8 s after the reply
    double since = 2.8;
    for (const Step& step : steps) {
        cash.Play(step.play);
        since += step.play;
        SCOPED_TRACE(since);
        ASSERT_NE(GameSceneCash::instance, nullptr);
        const GameSceneCash& scene = *GameSceneCash::instance;
        EXPECT_EQ(scene.count_down, step.counted);
        EXPECT_EQ(scene.userCornucopiaData->data->count_down < scene.count_down, step.allowed);
    }
}

// Open: a rewarded video, then the reward request with the level's event id and the video's
// value truncated; the reply replaces the balances and shows the amounts; the reward view's
// button leads to the win popup.
TEST(CashLevelEnvelope, AWatchedVideoCreditsTheRewardAndEndsInTheWinPopup) {
    CashFlowRun cash;
    StartReturning(cash, 1, 0);
    cash.Run("advance 2");
    cash.Win();
    ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoPopup"}));
    EXPECT_EQ(cash.State()["banner"], true);
    cash.Run("press Open");
    cash.Run("advance 0.3");
    ASSERT_NE(cash.State()["ad"], nullptr);
    const auto rewards = cash.WatchVideoFor("12.9", Reward(2500, 7500, 3, 40));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["event_id"], "pass_bag");
    EXPECT_EQ(rewards[0]["ad_value"], 12);
    EXPECT_EQ(rewards[0]["ad_type"], 1);
    EXPECT_EQ(cash.State()["balances"], (Json{{"hongbao", 7500}, {"ingot", 40}, {"cash", 0.0}}));
    EXPECT_EQ(cash.State()["banner"], false);
    cash.Run("advance 0.6");
    EXPECT_EQ(cash.Run("press Collect")["taken"], true);
    cash.Run("advance 1");
    EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    EXPECT_EQ(cash.Prefs().value("LastLevelNotOpenReward", 0), 0);
}

// Closing the envelope unopened arms the lucky envelope and still reaches the win popup.
TEST(CashLevelEnvelope, ClosingItUnopenedArmsTheLuckyEnvelopeAndStillOpensTheWinPopup) {
    CashFlowRun cash;
    StartReturning(cash, 1, 0);
    cash.Run("advance 2");
    cash.Win();
    ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoPopup"}));
    cash.Run("press Close");
    cash.Run("advance 1");
    EXPECT_EQ(cash.Prefs()["LastLevelNotOpenReward"], 1);
    EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    EXPECT_EQ(cash.State()["banner"], false);
}

// A reward that does not arrive (the request fails, or the reply has no data or is no success)
// credits nothing: the envelope stays closed and the balances stay; the server's message shows.
TEST(CashLevelEnvelope, ARewardThatFailsKeepsTheBalancesAndTheClosedEnvelope) {
    const LocalServer::Script replies[] = {
        LocalServer::Status(500), LocalServer::Json(R"({"code":0,"message":""})"),
        LocalServer::Json(R"({"code":3,"message":"今日红包已领完","data":{"coin":0}})")};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body);
        CashFlowRun cash;
        cash.server.Queue("/game/user/info",
                          LocalServer::Json(Ok(R"({"coin":900,"ingot":4,"luck_coin":0})")));
        StartReturning(cash, 1, 0);
        cash.Run("advance 2");
        cash.Win();
        cash.Run("press Open");
        cash.Run("advance 0.3");
        cash.server.Always(reply);
        cash.Run("ad finish");
        cash.Settle();
        EXPECT_EQ(cash.State()["balances"], (Json{{"hongbao", 900}, {"ingot", 4}, {"cash", 0.0}}));
        EXPECT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoPopup"}));
        cash.Run("advance 0.6");
        EXPECT_EQ(cash.Run("press Open")["taken"], true) << "still the closed envelope";
    }
}

// The opened envelope's progress line and bar say what is still missing after the reward it
// shows, in both sets: the cornucopia reply it was opened with (0.30元 missing for a 0.30元
// option) is the state before the reward.
TEST(CashLevelEnvelope, TheOpenedEnvelopeShowsTheProgressAfterItsReward) {
    struct Case {
        const char* language;
        int balanceAfter;
        const char* line;
        float bar;
        bool withdrawalTip;
    };
    const Case cases[] = {
        {"zh", 1800, "再得0.12元可提现0.3元", 0.6f, false},
        {"zh", 3000, "可提现0.3元", 1, true},
        {"en", 1800, "0.12元 more to withdraw 0.3元", 0.6f, false},
        {"en", 7500, "0.3元 ready to withdraw", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.balanceAfter));
        CashFlowRun cash(10, "", {"--lang", c.language});
        StartReturning(cash, 1, 0);
        cash.Run("advance 2");
        cash.Win();
        cash.Run("press Open");
        cash.Run("advance 0.3");
        cash.WatchVideoFor("12.9", Reward(c.balanceAfter, c.balanceAfter, 3, 40));
        cash.Run("advance 0.6");
        const engine::GameObject* obj = engine::World::Get().FindByName("HongbaoPopup");
        ASSERT_NE(obj, nullptr);
        const auto* popup = obj->GetComponent<cash::HongbaoPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->RewardPop->ActiveSelf());
        EXPECT_EQ(popup->ProgressText->text, c.line);
        EXPECT_FLOAT_EQ(popup->ProgressSlider->Fraction(), c.bar);
        EXPECT_EQ(popup->WithdrawalTip->ActiveSelf(), c.withdrawalTip);
    }
}
