#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/CashScreensRun.h"
#include "app/LevelDriverRun.h"
#include "app/MarqueeLines.h"
#include "cash/marquee/MarqueeBigPopup.h"
#include "cash/withdrawals/PiggyBankPopup.h"
#include "engine/World.h"
#include "support/LocalServer.h"

using app::ScriptDriver;
using cash::MarqueeBigPopup;
using cash::PiggyBankPopup;

using Json = ScriptDriver::Json;

namespace {

LocalServer::Script Ok(const Json& data) {
    return OkReply(data);
}

// A body without "goods_id" yields -1, which equals none of the ids used here, so the comparison
// fails instead of throwing. A body that is not JSON still throws in parse.
Json GoodsIdOf(const LocalServer::Received& request) {
    return nlohmann::json::parse(request.body).value("goods_id", -1);
}

const char* kWithdrawal = "Hongbao/WithdrawalHongbaoPopup";
const char* kSuccess = "Hongbao/WithdrawalSuccessPopup";

}  // namespace

TEST(CashScreensDriver, TheWithdrawalScreenShowsTheBalanceAndEachOptionWithItsUsesLeft) {
    CashScreensRun cash;
    cash.Start();
    cash.OpenWithdrawal();
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal}));
    const Json screen = cash.State()["withdrawalScreen"];
    EXPECT_EQ(screen["count"], "123456");
    EXPECT_EQ(screen["cash"], "≈12.34元") << "cut, never rounded up";
    ASSERT_EQ(screen["options"].size(), 3u);
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"0.3元", "今日2次"}, {"1元", "今日0次"}, {"1元", "今日3次"}};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(screen["options"][i]["label"], shown[i].first);
        EXPECT_EQ(screen["options"][i]["uses"], shown[i].second);
    }
    EXPECT_EQ(screen["selected"], 0);
    cash.Press("Option3");
    EXPECT_EQ(cash.State()["withdrawalScreen"]["selected"], 2);
}

// Bind on the first press, order on the second: success, the option's use counted, the balance
// lowered by exactly the option, the order in the history.
TEST(CashScreensDriver, AWholeWithdrawalBindsOrdersAndShowsTheOrderInTheHistory) {
    CashScreensRun cash;
    cash.Start();
    cash.OpenWithdrawal();
    cash.Bind();
    EXPECT_EQ(cash.server.RequestsTo("/visitor/bindWeChat").size(), 1u);
    EXPECT_TRUE(cash.server.RequestsTo("/game/create").empty()) << "the binding orders nothing";
    const Json prefs = cash.Do("prefs")["prefs"];
    EXPECT_EQ(prefs["BindWeChat"], 1);
    EXPECT_EQ(prefs["PlayerNickname"], "王小明");
    EXPECT_EQ(prefs["PlayerHead"], "avatar.example/7.png");

    cash.server.Queue("/game/create", Ok({{"order_id", "A-1"}, {"status", 1}, {"cash", 30}}));
    cash.Press("Withdraw");
    const auto orders = cash.server.RequestsTo("/game/create");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(GoodsIdOf(orders[0]), 11);
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal, kSuccess}));
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 123456 - 3000);
    EXPECT_EQ(MarqueeLines(),
              (std::vector<std::string>{MarqueeBigPopup::OwnLine("王小明", "0.30")}));
    EXPECT_EQ(cash.server.RequestsTo("/user/cornucopia").size(), 2u) << "start and order";
    cash.Press("Close");
    const Json screen = cash.State()["withdrawalScreen"];
    EXPECT_EQ(screen["options"][0]["uses"], "今日1次");
    EXPECT_EQ(screen["count"], "120456");
    EXPECT_EQ(screen["cash"], "≈12.04元");

    cash.server.Queue("/game/orders", Ok({{"page", 1},
                                          {"has_more", 0},
                                          {"items",
                                           {{{"order_id", "A-1"},
                                             {"coin", 3000},
                                             {"status", 1},
                                             {"created_at", "2026-12-24 12:00:00"},
                                             {"goods_name", "0.3元提现"}},
                                            {{"order_id", "A-0"},
                                             {"coin", 300000},
                                             {"status", 5},
                                             {"created_at", "2026-12-23 09:00:00"},
                                             {"goods_name", "30元提现"}}}}}));
    cash.Press("Record");
    EXPECT_EQ(cash.State()["withdrawalRecords"],
              (Json{{"0.3元提现", "2026-12-24 12:00:00", "待打款", "+0.30元"},
                    {"30元提现", "2026-12-23 09:00:00", "", "+30.00元"}}));
}

// A refusal (a code other than 0, or no order in the reply) shows no success and changes
// neither the balance nor the uses; the server's message is shown.
TEST(CashScreensDriver, ARefusedOrderChangesNothing) {
    const char* refusals[] = {
        R"({"code":1001,"message":"今日提现次数已达上限","common":{"af_switch":1}})",
        R"({"code":0,"message":"","common":{"af_switch":1},"data":{"order_id":"","status":0}})",
        R"({"code":0,"message":"","common":{"af_switch":1}})"};
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        CashScreensRun cash;
        // Marks the account as bound, so the single press below goes straight to the order request
        // instead of starting a login.
        cash.Do("set-pref BindWeChat int 1");
        cash.Start();
        cash.OpenWithdrawal();
        cash.server.Queue("/game/create", LocalServer::Json(refusal));
        cash.Press("Withdraw");
        EXPECT_EQ(cash.server.RequestsTo("/game/create").size(), 1u);
        EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal}));
        EXPECT_EQ(cash.State()["balances"]["hongbao"], 123456);
        EXPECT_EQ(cash.State()["withdrawalScreen"]["options"][0]["uses"], "今日2次");
        EXPECT_EQ(cash.server.RequestsTo("/user/cornucopia").size(), 1u);
        EXPECT_EQ(MarqueeLines(), std::vector<std::string>{}) << "no own line";
    }
}

// The checks in their order; only the first failing one is reported. A spent option (Option2)
// cannot be selected: pressing it says that no uses are left, whatever the balance, and the
// selection stays on the first option, which the withdraw button then acts on.
TEST(CashScreensDriver, TheWithdrawButtonChecksUsesThenBalanceThenTheOptionsState) {
    struct Case {
        int balance;
        const char* option;
        const char* optionToast;
        int selected;
        const char* withdrawToast;
        bool binds;
    };
    const Case cases[] = {
        {2999, "Option1", nullptr, 0, "金额不足", false},
        {100000, "Option2", "今日次数已用完", 0, nullptr, true},
        {2999, "Option2", "今日次数已用完", 0, "金额不足", false},
        {100000, "Option3", nullptr, 2, nullptr, false},
        {100000, "Option1", nullptr, 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " " + c.option);
        CashScreensRun cash(c.balance);
        cash.Start();
        cash.OpenWithdrawal();
        cash.Press(c.option);
        if (c.optionToast) {
            EXPECT_TRUE(cash.Toasted(c.optionToast));
        }
        cash.run.Events();
        EXPECT_EQ(cash.State()["withdrawalScreen"]["selected"], c.selected);
        cash.Press("Withdraw");
        if (c.withdrawToast) {
            EXPECT_TRUE(cash.Toasted(c.withdrawToast));
        }
        EXPECT_EQ(cash.State()["wechatLoginPending"], c.binds);
        EXPECT_TRUE(cash.server.RequestsTo("/game/create").empty());
    }
}

TEST(CashScreensDriver, TheRulesShowTheirTextAndTheAgreementOpensInTheBrowser) {
    CashScreensRun cash;
    cash.Start();
    cash.OpenWithdrawal();
    cash.Press("Explain");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal, "Hongbao/ExplainPopup"}));
    cash.Press("Confirm");
    cash.Do("advance 1");
    // Drops the events so far, since the list of opened addresses below is compared as a whole and
    // in order.
    cash.run.Events();
    cash.Press("Protocol");
    cash.Press("Privacy");
    std::vector<std::string> opened;
    for (const auto& e : cash.run.Events())
        if (e.contains("openURL"))
            opened.push_back(e["openURL"]);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.vantro-games.example/protocol",
                                                "https://www.vantro-games.example/privacy"}));
}

namespace {

// The driver with a fixed local clock; levels 1 and 2 are the same small level.
struct PiggyBankRun : CashScreensRun {
    // The clock starts at `now` and moves on with the "advance" commands, which is how the tests
    // cross midnight. Level 2 is written before any level starts, because the bank opens by itself
    // only above level 1.
    explicit PiggyBankRun(const char* now) : CashScreensRun(123456, {"--now", now}) {
        run.Resources().Write("Levels/2",
                              BoardHarness::LevelJson(LevelDriverRun::LastMoveLevel(3), 2));
    }
    // Unlike Start(), it settles once more after the goals popup has closed, because the bank may
    // then open by itself and wait for its goods list. The whole start takes 4.4 s of game time.
    void StartLevel(int n) {
        Do("level " + std::to_string(n));
        Settle();
        Do("advance 3");
        Settle();
    }
    // Queues its own goods reply, so it suits only a bank opened by its button. When the bank is
    // expected to open by itself, the test has to queue the list before StartLevel().
    void OpenBank() {
        server.Queue("/ingot/goods",
                     Ok({{"list", {Option(21, 3000, 1, 1), Option(22, 10000, 1, 1)}}}));
        Press("PiggyBank");
        Do("advance 1");
    }
    Json Bank() { return State()["piggyBank"]; }
};

const char* kPiggyBank = "Hongbao/PiggyBankPopup";

}  // namespace

// The first day's bank is closed; after midnight the next scene start opens it for one
// withdrawal, and on a level above 1 the bank opens by itself once.
TEST(CashScreensDriver, ThePiggyBankOpensTheDayAfterTheFirstLoginAcrossMidnight) {
    PiggyBankRun cash("2026-12-24T23:58:00");
    cash.StartLevel(2);
    EXPECT_EQ(cash.Bank()["open"], false);
    EXPECT_EQ(cash.Popups(), std::vector<std::string>{}) << "no opening on the first day";
    cash.OpenBank();
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kPiggyBank}));
    EXPECT_EQ(cash.State()["withdrawalScreen"]["withdrawButton"], "Tomorrow");
    EXPECT_EQ(cash.State()["withdrawalScreen"]["count"], "50000");
    cash.Press("Close");

    // From 23:58:00, 180 s more leads past 00:01 of the next day. The new day takes effect at the
    // next scene start, and the goods list is queued first because the bank asks for it when it
    // opens by itself there.
    cash.Do("advance 180");
    cash.server.Queue("/ingot/goods",
                      Ok({{"list", {Option(21, 3000, 1, 1), Option(22, 10000, 1, 1)}}}));
    cash.StartLevel(2);
    EXPECT_EQ(cash.Bank()["open"], true);
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kPiggyBank})) << "opened by itself";
    EXPECT_EQ(cash.Bank()["openedToday"], 1);
    EXPECT_EQ(cash.State()["withdrawalScreen"]["withdrawButton"], "Withdraw");
    cash.Press("Close");
    cash.StartLevel(2);
    EXPECT_EQ(cash.Popups(), std::vector<std::string>{}) << "once per run";
}

// Two withdrawals in one day: the first lowers the ingots and closes the bank, the second
// press shows that today's use is spent.
TEST(CashScreensDriver, ThePiggyBankAllowsOneWithdrawalADay) {
    // Noon plus 86400 s is noon of the next day, so the second start finds the bank open. On level
    // 1 the opening is counted without showing the popup, and the test opens the bank by its
    // button.
    PiggyBankRun cash("2026-12-24T12:00:00");
    cash.Do("set-pref BindWeChat int 1");
    cash.StartLevel(1);
    cash.Do("advance 86400");
    cash.StartLevel(1);
    EXPECT_EQ(cash.Popups(), std::vector<std::string>{}) << "level 1 counts the opening only";
    EXPECT_EQ(cash.Bank()["openedToday"], 1);
    cash.OpenBank();
    cash.Press("Option2");
    cash.server.Queue("/ingot/create", Ok({{"order_id", "P-1"}, {"status", 1}}));
    cash.Press("Withdraw");
    ASSERT_EQ(cash.server.RequestsTo("/ingot/create").size(), 1u);
    // The second toggle carries id 22 at 10000 ingots, hence 50000 - 10000 = 40000 below and
    // "1.00" in the marquee line. The name in that line is empty because the binding was set as a
    // preference and no nickname was ever received.
    EXPECT_EQ(GoodsIdOf(cash.server.RequestsTo("/ingot/create")[0]), 22);
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kPiggyBank, kSuccess}));
    EXPECT_EQ(cash.State()["balances"]["ingot"], 40000);
    EXPECT_EQ(MarqueeLines(), (std::vector<std::string>{MarqueeBigPopup::OwnLine("", "1.00")}));
    cash.Press("Close");
    EXPECT_EQ(cash.State()["withdrawalScreen"]["withdrawButton"], "Tomorrow");
    EXPECT_EQ(cash.Bank()["open"], false);
    cash.Do("advance 1");
    cash.run.Events();
    // The withdraw button of a screen opened again before the flag is cleared.
    cash.Press("Close");
    cash.OpenBank();
    EXPECT_EQ(cash.State()["withdrawalScreen"]["withdrawButton"], "Tomorrow");
    // Pressed anyway (the hidden button's action): today's use is spent, nothing is ordered.
    cash.run.Events();
    // Calls the handler directly, as the screen now shows the "Tomorrow" button instead. The bank
    // must be open at this point, because the lookup by name is dereferenced without a check.
    engine::World::Get()
        .FindByName("PiggyBankPopup")
        ->GetComponent<PiggyBankPopup>()
        ->OnImmediateWithdrawalButtonPressed();
    cash.Settle();
    EXPECT_TRUE(cash.Toasted("今日次数已用完"));
    // Still the one order from before, so the handler itself refuses a second one and does not
    // rely on the button being hidden.
    EXPECT_EQ(cash.server.RequestsTo("/ingot/create").size(), 1u);
}

// The cash progress from the game scene's button: the bar toward 200 元, the texts and the cash
// balance; a progress that is no number leaves the screen unfilled.
TEST(CashScreensDriver, TheCashProgressFillsTowardTwoHundredYuan) {
    struct Case {
        const char* progress;
        Json screen;
        double cash;
    };
    const Case cases[] = {
        {"0.25",
         {{"percent", 25.0}, {"current", "50.00"}, {"missing", "仅差150.00元可提现"}},
         500000},
        {"1",
         {{"percent", 100.0}, {"current", "200.00"}, {"missing", "仅差0.00元可提现"}},
         2000000},
        {"0", {{"percent", 0.0}, {"current", "0.00"}, {"missing", "仅差200.00元可提现"}}, 0},
        // A malformed progress is dropped: the last known balance stays on the screen.
        {"lots", {{"percent", 0.0}, {"current", "0.00"}, {"missing", "仅差200.00元可提现"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        CashScreensRun cash;
        cash.Start();
        cash.server.Queue("/envelopes/info",
                          Ok({{"current_progress", c.progress}, {"remain_times", 1}}));
        cash.Press("CashWithdrawal");
        EXPECT_EQ(cash.Popups(), (std::vector<std::string>{"Hongbao/CashWithdrawalPopup"}));
        Json screen = cash.State()["cashHongbao"]["screen"];
        screen.erase("added");
        EXPECT_EQ(screen, c.screen);
        EXPECT_EQ(cash.State()["balances"]["cash"], c.cash);
        cash.Press("Close");
        EXPECT_EQ(cash.Popups(), std::vector<std::string>{});
    }
}

// The cash envelope: a watched video asks for the update and shows what it added; the cover
// amount comes from the scene start's state.
TEST(CashScreensDriver, TheCashEnvelopeShowsWhatItAddedAfterTheVideo) {
    CashScreensRun cash;
    cash.server.Queue("/envelopes/info", Ok({{"remain_times", 2},
                                             {"count_down", 0},
                                             {"cover_cash", 8},
                                             {"current_progress", "0.1"}}));
    cash.Start();
    EXPECT_EQ(cash.State()["cashHongbao"]["remainTimes"], 2);
    EXPECT_EQ(cash.State()["cashHongbao"]["progress"], "0.1");
    cash.Do("ads fill");
    cash.Press("CashHongbao");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{"Hongbao/CashHongbaoPopup"}));
    cash.server.Queue("/envelopes/update",
                      Ok({{"luck_coin", 3500}, {"current_progress", "0.3"}, {"remain_times", 1}}));
    cash.Press("Open");
    cash.Do("ad finish");
    cash.Settle();
    EXPECT_EQ(cash.server.RequestsTo("/envelopes/update").size(), 1u);
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{"Hongbao/CashWithdrawalPopup"}));
    const Json screen = cash.State()["cashHongbao"]["screen"];
    EXPECT_EQ(screen["added"], "+0.35元");
    EXPECT_EQ(screen["current"], "60.00");
    EXPECT_EQ(cash.State()["balances"]["cash"], 600000);
}

// The online envelope's countdown shows the seconds before each decrement; the button opens
// nothing while it runs or when no use is left, and says so.
TEST(CashScreensDriver, TheOnlineEnvelopeCountsDownAndOpensOnlyWhenItIsReady) {
    CashScreensRun cash;
    cash.server.Queue(
        "/user/online",
        Ok({{"enable", 1}, {"count_down", 3725}, {"interval", 30}, {"remain_times", 2}}));
    cash.Do("level 1");
    cash.Do("net 10");
    EXPECT_EQ(cash.State()["onlineHongbao"]["button"], true);
    cash.Do("advance 1");
    EXPECT_EQ(cash.State()["onlineHongbao"]["countDownText"], "01:02:05");
    cash.Do("advance 1");
    EXPECT_EQ(cash.State()["onlineHongbao"]["countDownText"], "01:02:04");
    cash.Do("advance 3");
    cash.Press("OnlineHongbao");
    EXPECT_EQ(cash.Popups(), std::vector<std::string>{}) << "the countdown runs";
    EXPECT_TRUE(cash.Toasted("在线红包01:02:00后可领取"));
    cash.Do("advance 3725");
    EXPECT_EQ(cash.State()["onlineHongbao"]["countDown"], 0);
    EXPECT_EQ(cash.State()["onlineHongbao"]["countDownText"], nullptr) << "hidden at 0";
    cash.Press("OnlineHongbao");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{"Hongbao/HongbaoPopup"}));
    cash.Press("Close");
    cash.Do("set-pref OnlineHongbaoRemainTimes int 0");
    cash.Do("advance 1");
    cash.Press("OnlineHongbao");
    EXPECT_EQ(cash.Popups(), std::vector<std::string>{}) << "no use left";
    EXPECT_TRUE(cash.Toasted("今日在线红包已领完"));
}

// The first online reply of a run starts the countdown even when the envelope is off for now.
TEST(CashScreensDriver, TheFirstOnlineReplyOfARunStartsTheCountdownEvenWhenDisabled) {
    CashScreensRun cash;
    cash.server.Queue(
        "/user/online",
        Ok({{"enable", 0}, {"count_down", 59}, {"interval", 30}, {"remain_times", 2}}));
    cash.Do("level 1");
    cash.Do("net 10");
    cash.Do("advance 1");
    // The button stays hidden because "enable" is 0, yet one second has taken the countdown from
    // 59 to 58.
    const Json online = cash.State()["onlineHongbao"];
    EXPECT_EQ(online["button"], false);
    EXPECT_EQ(online["countDown"], 58);
    EXPECT_EQ(cash.Do("prefs")["prefs"]["OnlineHongbaoFirstShowOnStartGame"], 1);
}

// In level 2 the first change of a goal offers the cash envelope once (without holding the
// level); closing it unopened marks "CashHongbaoCloseInLevelTwo". With a cool-down running the
// offer is declined.
TEST(CashScreensDriver, LevelTwoOffersTheCashEnvelopeUnlessItsCoolDownRuns) {
    // The advance commands let 3.7 s pass before the tap, so the cool-down of 5 is still running
    // then, while 0 means the envelope is ready.
    for (int coolDown : {0, 5}) {
        SCOPED_TRACE(coolDown);
        CashScreensRun cash;
        TestLevel level = LevelDriverRun::LastMoveLevel(3);
        level.limit = 5;
        cash.run.Resources().Write("Levels/2", BoardHarness::LevelJson(level, 2));
        cash.Do("set-pref CashHongbaoRemainTimes int 1");
        cash.Do("set-pref CashHongbaoCountDown int " + std::to_string(coolDown));
        cash.Do("level 2");
        cash.Settle();
        cash.Do("advance 3");
        cash.Do("tap 0 0");
        cash.Settle();
        if (coolDown > 0) {
            EXPECT_EQ(cash.Popups(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(cash.Popups(), (std::vector<std::string>{"Hongbao/CashHongbaoPopup"}));
        cash.Press("Close");
        EXPECT_EQ(cash.Popups(), std::vector<std::string>{});
        EXPECT_EQ(cash.Do("prefs")["prefs"]["CashHongbaoCloseInLevelTwo"], 1);
    }
}

// Opening the cash envelope in level 2 clears "CashHongbaoCloseInLevelTwo"; closing the progress
// screen it leads to releases the locks that held the level.
TEST(CashScreensDriver, OpeningTheCashEnvelopeInLevelTwoClearsTheCloseMark) {
    CashScreensRun cash;
    TestLevel level = LevelDriverRun::LastMoveLevel(3);
    level.limit = 5;
    cash.run.Resources().Write("Levels/2", BoardHarness::LevelJson(level, 2));
    cash.Do("set-pref CashHongbaoRemainTimes int 1");
    // Preset to 1, so that the 0 read after opening shows the mark was really cleared and not just
    // never set.
    cash.Do("set-pref CashHongbaoCloseInLevelTwo int 1");
    cash.Do("level 2");
    cash.Settle();
    cash.Do("advance 3");
    cash.Do("tap 0 0");
    cash.Settle();
    ASSERT_EQ(cash.Popups(), (std::vector<std::string>{"Hongbao/CashHongbaoPopup"}));
    cash.Do("ads fill");
    cash.server.Queue("/envelopes/update", Ok({{"luck_coin", 5000}, {"current_progress", "0.5"}}));
    cash.Press("Open");
    cash.Do("ad finish");
    cash.Settle();
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{"Hongbao/CashWithdrawalPopup"}));
    EXPECT_EQ(cash.Do("prefs")["prefs"]["CashHongbaoCloseInLevelTwo"], 0);
    cash.Press("Close");
    EXPECT_EQ(cash.Popups(), std::vector<std::string>{});
    // This is the free state: the end of the game may be checked again and no offer holds the
    // level.
    EXPECT_EQ(cash.State()["locks"], (Json{{"CanICheckEndGame", 1}, {"CanIPopupSomeHOngbao", 0}}));
}

// A goods list longer than the screen's six toggles shows the first six options.
TEST(CashScreensDriver, AGoodsListLongerThanTheTogglesShowsAsManyOptionsAsThereAreToggles) {
    // OpenWithdrawal() is not used because it queues its own list of three.
    CashScreensRun cash;
    cash.Start();
    Json list = Json::array();
    // Each option costs a different whole number of yuan, so "6元" at index 5 shows that the sixth
    // entry of the list is there and that the last two were the ones left out.
    for (int i = 1; i <= 8; ++i)
        list.push_back(Option(i, i * 10000, 1, 1));
    cash.server.Queue("/game/goods", Ok({{"coin", 0}, {"list", list}}));
    cash.Press("Withdrawal");
    const Json options = cash.State()["withdrawalScreen"]["options"];
    ASSERT_EQ(options.size(), 6u);
    EXPECT_EQ(options[5]["label"], "6元");
}

// The floating lucky envelope shows while it is armed; the server may decline it, which opens
// nothing and frees held locks, or allow it, which disarms it.
TEST(CashScreensDriver, TheLuckyEnvelopeOpensOnlyWhenTheServerAllowsIt) {
    struct Case {
        int enable;
        std::vector<std::string> popups;
        int armedAfter;
    };
    // A declined envelope stays armed (1) and keeps floating; an allowed one is disarmed (0) and
    // its button disappears.
    const Case cases[] = {{0, {}, 1}, {1, {"Hongbao/HongbaoPopup"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enable);
        CashScreensRun cash;
        cash.Do("set-pref LastLevelNotOpenReward int 1");
        cash.Start();
        EXPECT_EQ(cash.State()["floatHongbao"], true);
        // The locks are put into the held state by hand after the start, so that the values read
        // at the end can only come from a release.
        cash.Do("set-pref CanICheckEndGame int 0");
        cash.Do("set-pref CanIPopupSomeHOngbao int 1");
        // Queued after Start() because the scene start asks the same address and would otherwise
        // use up this answer.
        cash.server.Queue("/user/cornucopia", Ok({{"enable", c.enable}, {"count_down", 0}}));
        cash.Press("FloatHongbao");
        EXPECT_EQ(cash.Popups(), c.popups);
        EXPECT_EQ(cash.Do("prefs")["prefs"]["LastLevelNotOpenReward"], c.armedAfter);
        EXPECT_EQ(cash.State()["floatHongbao"], c.armedAfter == 1);
        // The allowed envelope gives the locks back on closing, so it is closed before they are
        // read. The declined one has nothing to close and must have freed them already.
        if (!c.popups.empty())
            cash.Press("Close");
        const Json locks = cash.State()["locks"];
        EXPECT_EQ(locks["CanICheckEndGame"], 1);
        EXPECT_EQ(locks["CanIPopupSomeHOngbao"], 0);
    }
}
