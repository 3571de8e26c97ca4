#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CashScreensRun.h"

namespace {

const char* kSuccess = "Hongbao/WithdrawalSuccessPopup";

// The two withdrawal screens: how to open one on an option of 3000 and its paths.
struct Screen {
    const char* name;
    const char* button;
    const char* goodsPath;
    const char* createPath;
    const char* ordersPath;
    const char* balance;
};
const Screen kScreens[] = {
    {"red envelope", "Withdrawal", "/game/goods", "/game/create", "/game/orders", "hongbao"},
    {"piggy bank", "PiggyBank", "/ingot/goods", "/ingot/create", "/ingot/orders", "ingot"},
};

// A bound player with 5171 coins and ingots on level 1; the piggy bank is open today.
struct OrdersRun : CashScreensRun {
    explicit OrdersRun(const Screen& s) : CashScreensRun(5171, {}, 5171), screen(s) {
        for (const char* pref :
             {"set-pref BindWeChat int 1", "set-pref LoginYesterday string 1",
              "set-pref LoginYesterdayDay int 40", "set-pref YesterDayChanged int 1"})
            Do(pref);
    }
    // The level starts and the screen opens.
    void Open() {
        Start();
        server.Queue(screen.goodsPath, OkReply({{"coin", 0}, {"list", {Option(11, 3000, 1, 2)}}}));
        Press(screen.button);
        Do("advance 1");
    }
    // The server's balances after an order, as "/game/user/info" will say.
    void ServerHolds(int balance) {
        server.Always(OkReply({{"coin", balance}, {"ingot", balance}, {"luck_coin", 0}}));
    }
    int Shown() { return State()["balances"][screen.balance]; }
    long Successes() {
        const std::vector<std::string> popups = Popups();
        return std::count(popups.begin(), popups.end(), kSuccess);
    }
    size_t Orders() { return server.RequestsTo(screen.createPath).size(); }
    size_t Lists() { return server.RequestsTo(screen.ordersPath).size(); }

    const Screen& screen;
};

Json Order(const std::string& id, int status = 3) {
    return {{"order_id", id}, {"goods_id", 11}, {"coin", 3000}, {"cash", 30}, {"status", status}};
}

}  // namespace

// A second press of the withdraw button while the first order is in flight does nothing: one
// order reaches the server, one success shows, and the balance ends as the server holds it.
TEST(WalletOrders, ASecondPressWhileTheOrderIsInFlightPlacesNoSecondOrder) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        OrdersRun cash(s);
        cash.Open();
        cash.server.Queue(s.ordersPath,
                          OkReply({{"page", 1}, {"has_more", 0}, {"items", Json::array()}}));
        cash.server.Queue(
            s.createPath,
            LocalServer::Slow(4000,
                              OkReply({{"cash", 30}, {"order_id", "A1"}, {"status", 3}}).body));
        cash.ServerHolds(2171);
        cash.Do("press Withdraw");
        cash.Do("advance 0.2");
        cash.Do("net 1");
        ASSERT_EQ(cash.Orders(), 1u);
        EXPECT_EQ(
            cash.State()["pending"],
            (Json{s.name == std::string("piggy bank") ? "IngotWithdrawal" : "HongbaoWithdrawal"}));
        cash.Do("advance 0.6");
        cash.Do("press Withdraw");
        cash.Do("advance 0.6");
        cash.Do("press Withdraw");
        cash.Do("advance 0.2");
        cash.Settle();
        EXPECT_EQ(cash.Orders(), 1u);
        EXPECT_EQ(cash.Popups().back(), kSuccess);
        EXPECT_EQ(cash.Successes(), 1);
        EXPECT_EQ(cash.Shown(), 2171);
        EXPECT_EQ(cash.State()["pending"], Json::array());
    }
}

// An order whose reply is lost is not sent again: the orders list settles it. An order of the
// option that was not in the list before is the one placed; none means nothing was debited.
TEST(WalletOrders, AnOrderWhoseReplyIsLostIsSettledFromTheOrdersList) {
    struct Case {
        const char* name;
        LocalServer::Script reply;
        Json listAfter;
        bool confirmed;
    };
    const Json old = Order("OLD-1", 9);
    const Case cases[] = {
        {"dropped, placed", LocalServer::Drop(), Json{Order("NEW-1"), old}, true},
        {"dropped, not placed", LocalServer::Drop(), Json{old}, false},
        {"unreadable, placed", LocalServer::Json("not json"), Json{Order("NEW-1"), old}, true},
        {"HTTP 500, not placed", LocalServer::Status(500), Json{old}, false},
        {"placed, payout failed", LocalServer::Drop(), Json{Order("NEW-1", 8), old}, false},
    };
    for (const Screen& s : kScreens)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.name);
            OrdersRun cash(s);
            cash.Open();
            cash.server.Queue(s.ordersPath, OkReply({{"page", 1}, {"items", Json{old}}}));
            cash.server.Queue(s.createPath, c.reply);
            cash.server.Queue(s.ordersPath, OkReply({{"page", 1}, {"items", c.listAfter}}));
            cash.ServerHolds(c.confirmed ? 2171 : 5171);
            cash.Press("Withdraw");
            cash.Settle();
            EXPECT_EQ(cash.Orders(), 1u) << "an order is never sent again blindly";
            EXPECT_EQ(cash.Lists(), 2u) << "the list before, and the list that settles";
            EXPECT_EQ(cash.Popups().back() == kSuccess, c.confirmed);
            EXPECT_EQ(cash.Shown(), c.confirmed ? 2171 : 5171);
            EXPECT_EQ(cash.State()["pending"], Json::array());
        }
}

// An order the server refuses shows no success; status 8 (the payout failed) is a failure too,
// said by the screen, and the balance stays the server's.
TEST(WalletOrders, ARefusedOrderAndStatusEightAreFailuresSaidByTheScreen) {
    struct Case {
        const char* name;
        Json reply;
        const char* toast;
    };
    const Case cases[] = {
        {"status 8",
         {{"code", 0}, {"common", {{"af_switch", 1}}}, {"data", Order("X-8", 8)}},
         "打款失败"},
        {"refused",
         {{"code", 3001}, {"message", "金额不足"}, {"common", {{"af_switch", 1}}}},
         "金额不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrdersRun cash(kScreens[0]);
        cash.Open();
        cash.server.Queue("/game/create", LocalServer::Json(c.reply.dump()));
        cash.ServerHolds(5171);
        cash.run.Events();
        cash.Press("Withdraw");
        cash.Settle();
        EXPECT_NE(cash.Popups().back(), kSuccess);
        EXPECT_TRUE(cash.Toasted(c.toast));
        EXPECT_EQ(cash.Shown(), 5171);
        EXPECT_FALSE(cash.server.RequestsTo("/game/user/info").empty()) << "asked after the order";
    }
}

// The server answers a repeated order with the first one: the same order id is shown as a
// success once.
TEST(WalletOrders, AnOrderIdAlreadyConfirmedIsNotConfirmedAgain) {
    OrdersRun cash(kScreens[0]);
    cash.Open();
    const Json placed = {{"cash", 30}, {"order_id", "SAME"}, {"status", 3}};
    cash.server.Queue("/game/create", OkReply(placed));
    cash.server.Queue("/game/create", OkReply(placed));
    // Enough for a second order (a reward came meanwhile).
    cash.ServerHolds(5171);
    cash.Press("Withdraw");
    ASSERT_EQ(cash.Successes(), 1);
    cash.Press("Close");
    cash.Do("advance 1");
    cash.Press("Withdraw");
    EXPECT_EQ(cash.Orders(), 2u);
    EXPECT_EQ(cash.Successes(), 0) << "the repeated order id shows no second success";
    EXPECT_EQ(cash.Shown(), 5171);
}

// A binding that fails keeps the stored token and binding flag, says so, and can be tried again.
TEST(WalletOrders, AFailedBindingKeepsTheTokenAndCanBeTriedAgain) {
    const char* failures[] = {R"({"code":1500,"message":"","data":{}})",
                              R"({"code":0,"message":"","data":{"nickname":"王"}})"};
    for (const char* failure : failures) {
        SCOPED_TRACE(failure);
        CashScreensRun cash;
        cash.Do("set-pref localToken string visitor-token");
        auto tokenOf = [&cash](size_t attempt) {
            return Json::parse(cash.server.RequestsTo("/visitor/bindWeChat").at(attempt).body)
                .value("token", "");
        };
        cash.Start();
        cash.OpenWithdrawal();
        cash.server.Queue("/visitor/bindWeChat", LocalServer::Json(failure));
        cash.run.Events();
        cash.Press("Withdraw");
        cash.Do("wechat allow");
        cash.Settle();
        EXPECT_EQ(cash.Do("prefs")["prefs"].value("BindWeChat", 0), 0);
        EXPECT_TRUE(cash.Toasted("绑定微信失败，请重试"));
        cash.Do("advance 1");
        cash.Bind();
        ASSERT_EQ(cash.server.RequestsTo("/visitor/bindWeChat").size(), 2u);
        EXPECT_EQ(tokenOf(0), "visitor-token");
        EXPECT_EQ(tokenOf(1), "visitor-token") << "the stored token was kept";
        EXPECT_EQ(cash.Do("prefs")["prefs"]["BindWeChat"], 1);
    }
}
