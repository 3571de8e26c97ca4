#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/CashFlowRun.h"
#include "app/LevelDriverRun.h"
#include "engine/Texts.h"
#include "support/ScratchDir.h"

using app::ScriptDriver;

using Json = ScriptDriver::Json;

namespace {

// The driver on the home screen, reached from a level through the level map.
template <typename Run>
void GoHome(Run& run) {
    for (const char* line : {"level 1", "advance 3", "press Settings", "advance 0.6", "press Exit",
                             "advance 0.8", "press Exit", "advance 3", "press Home", "advance 3"})
        run.Run(line);
    ASSERT_EQ(run.Run("state")["scene"], "HomeScene");
}

// Two withdrawal options, the first with a use left today.
constexpr const char* kGoods = R"({"coin":0,"list":[)"
                               R"({"id":1,"coin":3000,"enable":1,"remain_times":1},)"
                               R"({"id":2,"coin":10000,"enable":0,"remain_times":1}]})";

bool Toasted(CashFlowRun& run, const std::string& text) {
    for (const auto& e : run.Events())
        if (e.value("toast", "") == text)
            return true;
    return false;
}

}  // namespace

// Each cash button opens its popup directly, without a request first; the envelope buttons
// choose the envelope's background. The withdrawal screens show the options the home screen
// asked for on the way in.
TEST(HomeSceneCash, EachCashButtonOpensItsPopupDirectly) {
    struct Case {
        const char* button;
        const char* popup;
    };
    // The guide comes last: only its last step's button ends it.
    const Case cases[] = {{"Hongbao", "Hongbao/HongbaoPopup"},
                          {"Lucky", "Hongbao/HongbaoPopup"},
                          {"CashHongbao", "Hongbao/CashHongbaoPopup"},
                          {"CashWithdrawal", "Hongbao/CashWithdrawalPopup"},
                          {"WithdrawalHongbao", "Hongbao/WithdrawalHongbaoPopup"},
                          {"PiggyBank", "Hongbao/PiggyBankPopup"},
                          {"Guide", "Hongbao/HongbaoGuidePopup"}};
    CashFlowRun cash;
    cash.server.Queue("/game/goods", LocalServer::Json(Ok(kGoods)));
    cash.server.Queue("/ingot/goods", LocalServer::Json(Ok(kGoods)));
    GoHome(cash);
    cash.Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const size_t requests = cash.server.Requests().size();
        EXPECT_EQ(cash.Run(std::string("press ") + c.button)["taken"], true);
        cash.Run("advance 0.3");
        EXPECT_EQ(cash.State()["popups"], Json::array({c.popup}));
        EXPECT_EQ(cash.server.Requests().size(), requests) << "opened without asking the server";
        if (const Json screen = cash.State()["withdrawalScreen"]; !screen.is_null()) {
            EXPECT_EQ(screen["options"].size(), 2u) << screen.dump();
        }
        if (std::string(c.button) == "Guide")
            break;
        // Closed again by the popup's own close button.
        EXPECT_EQ(cash.Run("press Close")["taken"], true);
        cash.Run("advance 1");
        EXPECT_EQ(cash.State()["popups"], Json::array());
    }
}

// The request button sends the visitor login and keeps its token; "isLogined" says whether the
// stored token is a real one. The user-info button asks. A toast says what each got.
TEST(HomeSceneCash, TheRequestButtonLogsInAndTheUserInfoButtonAsks) {
    struct Case {
        const char* data;
        int logined;
        const char* toast;
    };
    const Case cases[] = {{R"({"token":"tok-9","member_id":7})", 1, "登录成功"},
                          {R"({"token":"0","member_id":7})", 0, "登录失败，请稍后再试"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        CashFlowRun cash;
        GoHome(cash);
        cash.Settle();
        const size_t logins = cash.server.RequestsTo("/account/loginWechat").size();
        cash.server.Queue("/account/loginWechat", LocalServer::Json(Ok(c.data)));
        cash.Run("press Request");
        cash.Settle();
        ASSERT_EQ(cash.server.RequestsTo("/account/loginWechat").size(), logins + 1);
        EXPECT_EQ(cash.Prefs()["isLogined"], c.logined);
        EXPECT_TRUE(Toasted(cash, c.toast));
        const size_t infos = cash.server.RequestsTo("/game/user/info").size();
        cash.server.Queue("/game/user/info",
                          LocalServer::Json(Ok(R"({"coin":4863,"ingot":2431,"luck_coin":0})")));
        cash.Run("press UserInfo");
        cash.Settle();
        EXPECT_EQ(cash.server.RequestsTo("/game/user/info").size(), infos + 1);
        EXPECT_TRUE(Toasted(cash, "红包币 4863 · 元宝 2431"));
        EXPECT_EQ(cash.State()["scene"], "HomeScene");
    }
}

// With the cash-reward switch off the home screen has none of the cash layer's buttons.
TEST(HomeSceneCash, WithTheSwitchOffTheHomeScreenHasNoCashButtons) {
    ScratchDir dir;
    std::ofstream(dir.File("params.json")) << R"({"OnlineEarning":"off"})";
    LevelDriverRun run(LevelDriverRun::LastMoveLevel(2),
                       {"--online-params", dir.File("params.json")});
    GoHome(run);
    EXPECT_TRUE(run.Run("press Hongbao").contains("error"));
    EXPECT_TRUE(run.Run("press Request").contains("error"));
    EXPECT_EQ(run.Run("press Gear")["taken"], true) << "the settings menu is no cash button";
}

// Opened from the home screen before any reply, the withdrawal screens show the last known
// balance and no empty option cards, and the withdraw button says why it cannot act yet.
TEST(HomeSceneCash, TheWithdrawalScreensShowTheLastKnownBalanceAndSayWhyTheyWait) {
    CashFlowRun cash;
    GoHome(cash);
    cash.Settle();
    const Json balances = cash.State()["balances"];
    for (const char* button : {"WithdrawalHongbao", "PiggyBank"}) {
        SCOPED_TRACE(button);
        cash.Run(std::string("press ") + button);
        cash.Run("advance 0.3");
        const Json screen = cash.State()["withdrawalScreen"];
        const int held = std::string(button) == "PiggyBank" ? balances.value("ingot", 0)
                                                            : balances.value("hongbao", 0);
        EXPECT_EQ(screen["count"], std::to_string(held)) << screen.dump();
        EXPECT_EQ(screen["options"].size(), 0u) << "no empty option cards";
        cash.Run("advance 1");
        cash.Events();
        // The piggy bank on the day of the first login offers only its "tomorrow" button.
        const bool tomorrow = screen.value("withdrawButton", "") == "Tomorrow";
        cash.Run(tomorrow ? "press Tomorrow" : "press Withdraw");
        cash.Run("advance 0.3");
        const std::string why =
            engine::Texts::Get(tomorrow ? "cash.piggyOpensTomorrow" : "cash.optionsLoading");
        bool told = false;
        for (const auto& e : cash.Events())
            told = told || e.value("toast", "") == why;
        EXPECT_TRUE(told) << "the withdraw button says why it waits";
        cash.Run("press Close");
        cash.Run("advance 1");
    }
}

// A withdrawal screen opened while no options are known (the home screen's asks got none) asks
// for them, shows that they are on their way, and shows them when they come; presses of the
// withdraw button meanwhile say so and send no second ask.
TEST(HomeSceneCash, AScreenOpenedWithoutOptionsShowsThatTheyComeAndThenShowsThem) {
    CashFlowRun cash;
    GoHome(cash);
    cash.Settle();
    const size_t asked = cash.server.RequestsTo("/game/goods").size();
    cash.server.Queue("/game/goods", LocalServer::Slow(3000, Ok(kGoods)));
    cash.Run("press WithdrawalHongbao");
    cash.Run("advance 1");
    Json screen = cash.State()["withdrawalScreen"];
    EXPECT_TRUE(screen["options"].empty());
    EXPECT_EQ(screen.value("hint", "").rfind(engine::Texts::Get("cash.optionsFetching"), 0), 0u)
        << screen.dump();
    cash.Events();
    cash.Run("press Withdraw");
    cash.Run("press Withdraw");
    cash.Run("advance 0.3");
    EXPECT_TRUE(Toasted(cash, engine::Texts::Get("cash.optionsLoading")));
    cash.Settle();
    EXPECT_EQ(cash.server.RequestsTo("/game/goods").size(), asked + 1);
    screen = cash.State()["withdrawalScreen"];
    ASSERT_EQ(screen["options"].size(), 2u) << screen.dump();
    EXPECT_EQ(screen["options"][0]["label"], "0.3元");
    EXPECT_FALSE(screen.contains("hint"));
}

// An ask for the options that fails (a refusal, or a request the machinery gives up after its
// retries) leaves the screen saying so, and the withdraw button asks again.
TEST(HomeSceneCash, AFailedAskForTheOptionsAllowsANewOne) {
    struct Case {
        const char* name;
        LocalServer::Script fault;
        size_t attempts;  // the request and its retries
    };
    const Case cases[] = {
        {"refused", LocalServer::Json(R"({"code":1003,"message":"","data":null})"), 1},
        {"server error", LocalServer::Status(500), 5},
        {"dropped", LocalServer::Drop(), 5},
        {"no reply", LocalServer::Hang(), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashFlowRun cash(1);
        GoHome(cash);
        cash.Settle();
        const size_t asked = cash.server.RequestsTo("/game/goods").size();
        for (size_t i = 0; i < c.attempts; ++i)
            cash.server.Queue("/game/goods", c.fault);
        cash.Run("press WithdrawalHongbao");
        for (int i = 0; i < 4; ++i)
            cash.Settle();
        EXPECT_EQ(cash.server.RequestsTo("/game/goods").size(), asked + c.attempts);
        Json screen = cash.State()["withdrawalScreen"];
        EXPECT_TRUE(screen["options"].empty());
        EXPECT_EQ(screen.value("hint", ""), engine::Texts::Get("cash.optionsFailed"));
        cash.server.Queue("/game/goods", LocalServer::Json(Ok(kGoods)));
        cash.Run("press Withdraw");
        cash.Settle();
        EXPECT_EQ(cash.server.RequestsTo("/game/goods").size(), asked + c.attempts + 1);
        screen = cash.State()["withdrawalScreen"];
        EXPECT_EQ(screen["options"].size(), 2u) << screen.dump();
    }
}

// Where no browser opens the page (the headless driver has none), the agreement and privacy
// buttons of the withdrawal screen say so, with the page's address.
TEST(HomeSceneCash, ThePageButtonsSayWhenNoBrowserOpensThePage) {
    const struct {
        const char* button;
        const char* url;
    } cases[] = {{"Protocol", "https://www.vantro-games.example/protocol"},
                 {"Privacy", "https://www.vantro-games.example/privacy"}};
    CashFlowRun cash;
    GoHome(cash);
    cash.Settle();
    cash.Run("press WithdrawalHongbao");
    cash.Run("advance 1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        cash.Events();
        EXPECT_EQ(cash.Run(std::string("press ") + c.button)["taken"], true);
        cash.Run("advance 0.3");
        bool asked = false, told = false;
        for (const auto& e : cash.Events()) {
            asked = asked || e.value("openURL", "") == c.url;
            told = told ||
                   e.value("toast", "") == engine::Texts::Format("cash.pageNotOpened", {c.url});
        }
        EXPECT_TRUE(asked) << "the browser was asked";
        EXPECT_TRUE(told) << "the player is told it did not open";
    }
}
