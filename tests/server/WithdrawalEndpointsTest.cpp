#include "server/ServerFixture.h"

using server::RewardRules;

namespace {

class WithdrawalEndpointsTest : public ServerFixture {
  protected:
    // A bound member with the first reward (3000 coins, 1500 ingots) credited.
    std::string Player() {
        std::string token = Bind(Login());
        EXPECT_EQ(Reward(token)["data"]["coin"], 3000);
        return token;
    }
    // The path chooses the balance that pays: /game/create takes coins, /ingot/create takes
    // ingots.
    Json Create(const std::string& token, int goodsId, const char* path = "/game/create") {
        return As(token, path, {{"goods_id", goodsId}});
    }
};

TEST_F(WithdrawalEndpointsTest, TheGoodsListTheTiersWithUsesAndLevels) {
    std::string token = Player();
    Json goods = As(token, "/game/goods")["data"];
    EXPECT_EQ(goods["coin"], 3000);
    ASSERT_EQ(goods["list"].size(), 4u);
    std::vector<int> prices;
    for (auto& item : goods["list"])
        prices.push_back(item["coin"]);
    EXPECT_EQ(prices, (std::vector<int>{3000, 10000, 50000, 200000}));
    EXPECT_EQ(goods["list"][0]["enable"], 1);
    EXPECT_EQ(goods["list"][0]["remain_times"], 1);
    EXPECT_EQ(goods["list"][1]["enable"], 0);  // from level 5 on
    EXPECT_EQ(goods["list"][1]["min_level"], 5);
    EXPECT_TRUE(goods["list"][0]["remarks"].is_array());
    EXPECT_TRUE(goods["list"][0]["progress_rate"].is_object());
}

TEST_F(WithdrawalEndpointsTest, AnOrderDebitsOnceAndIsPaidAfterTheReview) {
    std::string token = Player();
    Json order = Create(token, 1);
    ASSERT_EQ(order["code"], 0) << order;
    EXPECT_EQ(order["data"]["status"], 3);
    EXPECT_EQ(order["data"]["cash"], 30);
    EXPECT_EQ(order["common"]["anas"][0]["event"], "server_withdraw_create");
    EXPECT_EQ(As(token, "/game/user/info")["data"]["coin"], 0);
    Json orders = As(token, "/game/orders")["data"];
    ASSERT_EQ(orders["items"].size(), 1u);
    EXPECT_EQ(orders["items"][0]["order_id"], order["data"]["order_id"]);
    EXPECT_EQ(orders["items"][0]["status"], 3);
    EXPECT_EQ(orders["items"][0]["created_at"], "2026-03-10 10:00:00");
    EXPECT_EQ(orders["items"][0]["coin"], 3000);
    // Only the clock changes here: 121 seconds after it was placed, the same order reads as status
    // 9 instead of 3.
    Later(121);
    EXPECT_EQ(As(token, "/game/orders")["data"]["items"][0]["status"], 9);
    EXPECT_EQ(As(token, "/game/goods")["data"]["list"][0]["remain_times"], 0);
}

TEST_F(WithdrawalEndpointsTest, ARepeatWithinTheWindowAnswersTheFirstOrder) {
    std::string token = Player();
    Json first = Create(token, 1);
    Later(5);
    Json repeat = Create(token, 1);
    EXPECT_EQ(repeat["code"], 0);
    EXPECT_EQ(repeat["data"], first["data"]);
    EXPECT_EQ(As(token, "/game/orders")["data"]["items"].size(), 1u);
    // Now 11 seconds after the first order, the request no longer counts as a repeat. It is judged
    // afresh and meets the spent daily use, whereas at 5 seconds it still got the first order's
    // data.
    Later(6);
    EXPECT_EQ(Create(token, 1)["code"], 3002);  // a new order: today's use is spent
}

TEST_F(WithdrawalEndpointsTest, RefusalsSayWhyAndChangeNothing) {
    // A device of its own keeps this unbound login apart from device-1, which Player binds below.
    std::string visitor = Login("visitor");
    Json refused = As(visitor, "/game/create", {{"goods_id", 1}});
    EXPECT_EQ(refused["code"], 3004);
    EXPECT_EQ(refused["message"], "请先绑定微信");
    EXPECT_EQ(refused["common"]["af_switch"], 0);
    EXPECT_FALSE(refused.contains("data"));

    std::string token = Player();
    EXPECT_EQ(Create(token, 99)["code"], 3005);
    EXPECT_EQ(Create(token, 2)["code"], 3003);  // level 5 not reached
    RewardRules rules;
    // Index 1 is option 2. With its level lowered, the same request gets past the level check and
    // fails on the balance instead, 3000 coins against a price of 10000. The token from before
    // Open still works.
    rules.withdrawals.game_goods[1].min_level = 1;
    Open(rules);
    Json poor = Create(token, 2);
    EXPECT_EQ(poor["code"], 3001);
    EXPECT_EQ(poor["message"], "金额不足");
    EXPECT_EQ(As(token, "/game/user/info")["data"]["coin"], 3000);
}

TEST_F(WithdrawalEndpointsTest, ThePiggyBankOpensFromTheNextDayOncePerDay) {
    RewardRules rules;
    rules.withdrawals.ingot_goods = {{101, 1000, 1, 1, "存钱罐0.1元"}, {102, 9000, 1, 1, "大"}};
    Open(rules);
    std::string token = Player();  // 1500 ingots
    EXPECT_EQ(As(token, "/ingot/goods")["data"]["list"][0]["enable"], 0);
    EXPECT_EQ(Create(token, 101, "/ingot/create")["code"], 3006);
    // A new calendar day is enough: only 14 hours and 5 seconds have passed since the reward.
    SetNow("2026-03-11T00:00:05");
    Json goods = As(token, "/ingot/goods")["data"]["list"];
    EXPECT_EQ(goods[0]["enable"], 1);
    EXPECT_EQ(goods[0]["remain_times"], 1);
    EXPECT_EQ(Create(token, 102, "/ingot/create")["code"], 3001);
    Json order = Create(token, 101, "/ingot/create");
    ASSERT_EQ(order["code"], 0) << order;
    EXPECT_EQ(As(token, "/game/user/info")["data"]["ingot"], 500);
    EXPECT_EQ(As(token, "/ingot/goods")["data"]["list"][0]["remain_times"], 0);
    Later(30);
    // The order for option 101 also used up the day for option 102. The code is 3002 and not 3001,
    // although the 500 ingots left could not pay 9000, so the daily use is checked before the
    // balance.
    EXPECT_EQ(Create(token, 102, "/ingot/create")["code"], 3002);
    EXPECT_EQ(As(token, "/ingot/orders")["data"]["items"].size(), 1u);
    EXPECT_TRUE(As(token, "/game/orders")["data"]["items"].empty());
    SetNow("2026-03-12T08:00:00");
    EXPECT_EQ(As(token, "/ingot/goods")["data"]["list"][0]["remain_times"], 1);
}

TEST_F(WithdrawalEndpointsTest, TheMarqueeShowsLargeWithdrawalsWithServedAvatars) {
    std::string token = Player();
    Json list = As(token, "/withdraw/largeMountShow")["data"]["list"];
    ASSERT_EQ(list.size(), 5u);
    for (auto& item : list) {
        EXPECT_GE(item["cash"].get<int>(), 5000);
        EXPECT_FALSE(item["nickname"].get<std::string>().empty());
        // The avatar link starts with the host that Call hands to Handle.
        EXPECT_EQ(item["avatar"].get<std::string>().rfind("http://127.0.0.1:8600/avatar/", 0), 0u);
    }
}

}  // namespace
