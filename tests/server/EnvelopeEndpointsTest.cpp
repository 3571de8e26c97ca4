/*
 * Checks the reward side of the server: how much an envelope gives, when it may be opened and what
 * the account shows afterwards. The amount formulas are called directly with tables of cases; the
 * other tests go through the endpoints, where a login gives the token and each credited reward
 * changes the state that later calls are judged by. Limits depend on time, so the tests move the
 * fixture's clock instead of waiting. Tests that need other limits open the server with changed
 * rules before they log in.
 */
#include "server/RewardFormulas.h"
#include "server/ServerFixture.h"

using server::RewardFormulas;
using server::RewardRules;

namespace {

using EnvelopeEndpointsTest = ServerFixture;

TEST_F(EnvelopeEndpointsTest, TheFirstLevelEnvelopeReachesTheFirstStepThenTheCountDownRuns) {
    std::string token = Login();
    Json before = As(token, "/user/cornucopia")["data"];
    EXPECT_EQ(before["enable"], 1);
    EXPECT_EQ(before["count_down"], 0);
    EXPECT_EQ(before["wallet"]["next_goods_coin"], 3000);
    EXPECT_EQ(before["wallet"]["next_goods_diff"], 3000);
    // 3000 coins are shown as 0.3 元, so 10000 coins make one 元.
    EXPECT_EQ(before["wallet"]["btn_text"], "再得0.3元可提现0.3元");

    // The general formula would give 600 × 0.5 = 300 for an advert value of 0. The first level
    // envelope pays the whole 3000 missing to the first step instead.
    Json reward = Reward(token, "pass_bag", 0);
    EXPECT_EQ(reward["data"]["amount"], 3000);
    EXPECT_EQ(reward["data"]["coin"], 3000);
    EXPECT_EQ(reward["data"]["ingot"], 1500);
    EXPECT_EQ(reward["data"]["total_ingot"], 1500);
    EXPECT_EQ(reward["data"]["times"], 1);
    EXPECT_EQ(reward["common"]["anas"][0]["event"], "server_add_coin");

    Later(10);
    Json after = As(token, "/user/cornucopia")["data"];
    // 20 seconds left after 10 means an interval of 30. The next 25 seconds run past its end, and
    // the count-down stops at 0 instead of going negative.
    EXPECT_EQ(after["count_down"], 20);
    EXPECT_EQ(after["wallet"]["coin"], 3000);
    EXPECT_EQ(after["wallet"]["status"], 1);
    EXPECT_EQ(after["wallet"]["progress"], 100);
    EXPECT_EQ(after["wallet"]["btn_text"], "可提现0.3元");
    Later(25);
    EXPECT_EQ(As(token, "/user/cornucopia")["data"]["count_down"], 0);
}

TEST_F(EnvelopeEndpointsTest, RewardsShrinkAsTheBalanceNearsTheNextStep) {
    RewardRules rules;
    struct Case {
        // A balance equal to a step already counts toward the next one: 3000 is measured against
        // 10000, which gives (10000 − 3000) / 10000 = 0.7.
        int64_t balance;
        int64_t adValue;
        int64_t amount;
    };
    // base 600 × clamp(ad/10, 0.5, 3) × (step − balance) / step, within [30, 3000].
    for (const Case& c : {Case{3000, 10, 420},   // step 10000: 600 × 0.7
                          Case{6000, 10, 240},   // 600 × 0.4
                          Case{9500, 10, 30},    // 600 × 0.05 = 30
                          Case{9900, 10, 30},    // floor
                          Case{6000, 20, 480},   // twice the advert value
                          Case{6000, 100, 720},  // scale capped at 3
                          Case{6000, 0, 120},    // scale at least 0.5
                          // Results that are not whole are rounded, not cut:
                          Case{3001, 10, 420},    // 600 × 0.6999 = 419.94
                          Case{3009, 10, 419},    // 600 × 0.6991 = 419.46
                          Case{3001, 11, 462},    // 600 × 1.1 × 0.6999 = 461.93
                          Case{9749, 10, 30},     // 600 × 0.0251 = 15.06, the floor
                          Case{300000, 10, 60}})  // past the dearest step: 600 × 0.1
        EXPECT_EQ(
            RewardFormulas::EnvelopeAmount(rules, rules.envelopes.pass_bag, c.balance, c.adValue),
            c.amount)
            << c.balance << " " << c.adValue;
}

// A cash-envelope opening adds 0.3 of what is missing to the goal of 2000000, rounded, at least
// 1000 and never past the goal.
TEST_F(EnvelopeEndpointsTest, ACashOpeningAddsARoundedShareOfWhatIsMissing) {
    RewardRules rules;
    struct Case {
        // The minimum is applied before the limit. At 1999500 the share is 0.3 × 500 = 150, the
        // minimum raises it to 1000, and the 500 still missing cut it to 500. At the goal itself
        // the same order gives 0.
        int64_t cash;
        int64_t add;
    };
    for (const Case& c : {Case{0, 600000},      // 0.3 × 2000000
                          Case{1, 600000},      // 0.3 × 1999999 = 599999.7
                          Case{3, 599999},      // 0.3 × 1999997 = 599999.1
                          Case{1996000, 1200},  // 0.3 × 4000
                          Case{1999000, 1000},  // 0.3 × 1000 = 300: at least 1000
                          Case{1999500, 500},   // never past the goal
                          Case{2000000, 0}})
        EXPECT_EQ(RewardFormulas::CashAdd(rules.cash, c.cash), c.add) << c.cash;
}

TEST_F(EnvelopeEndpointsTest, ARepeatedRequestIdGetsTheFirstReplyAndCreditsOnce) {
    std::string token = Login();
    Json first = Reward(token, "pass_bag", 10, "req-1");
    Json repeat = Reward(token, "pass_bag", 10, "req-1");
    EXPECT_EQ(first, repeat);
    // Another member, or no member, with the same request id learns nothing and changes nothing.
    const std::string thief = Login("device-2");
    for (const std::string& token : {thief, std::string("garbage")}) {
        Json stolen = Reward(token, "pass_bag", 10, "req-1");
        EXPECT_EQ(stolen["code"], 1001) << token;
        EXPECT_NE(stolen["message"].get<std::string>().find("X-Request-Id"), std::string::npos);
        EXPECT_FALSE(stolen.contains("data"));
    }
    // The second member logged in but was credited nothing under the first member's request id.
    EXPECT_EQ(server->Dump(2)["coin"], 0);
    // Outside the loop, token is the first member's again; the loop variable of the same name only
    // hid it.
    Json other = Reward(token, "luck_bag", 10, "req-2");
    // The balance is the first reply's plus this one amount, so the repeat of req-1 added nothing.
    EXPECT_EQ(other["data"]["coin"].get<int>(),
              first["data"]["coin"].get<int>() + other["data"]["amount"].get<int>());
    EXPECT_EQ(server->Dump(1)["coin"], other["data"]["coin"]);
}

TEST_F(EnvelopeEndpointsTest, ALevelEnvelopeIsCreditedOncePerIntervalAndCountsOneLevel) {
    std::string token = Login();
    ASSERT_EQ(Reward(token, "pass_bag", 10, "press-1")["code"], 0);
    // The reply was lost; a second press sends a new request id.
    Later(5);
    // A new id means that no kept reply applies, so it is the level interval that refuses this
    // press, and the level is not counted again.
    Json again = Reward(token, "pass_bag", 10, "press-2");
    EXPECT_EQ(again["code"], 2003);
    EXPECT_FALSE(again.contains("data"));
    EXPECT_EQ(server->Dump(1)["levels"], 1);
    EXPECT_EQ(server->Dump(1)["credits"]["pass_bag"]["times"], 1);
    // The other kinds keep their own limits.
    EXPECT_EQ(Reward(token, "luck_bag")["code"], 0);
    // 5 + 23 = 28 seconds have passed since press-1, two short of the interval of 30. The luck_bag
    // in between did not restart the wait for pass_bag.
    Later(23);  // within the two seconds a client's count-down may run ahead
    EXPECT_EQ(Reward(token, "pass_bag", 10, "press-3")["code"], 0);
    EXPECT_EQ(server->Dump(1)["levels"], 2);
}

TEST_F(EnvelopeEndpointsTest, TheDailyCapStopsRewardsUntilTheNextDay) {
    RewardRules rules;
    rules.envelopes.daily_coin_cap = 3300;
    // With no interval between level envelopes, the daily cap is what refuses the third one: 3000
    // + 300 = 3300.
    rules.envelopes.level_interval_seconds = 0;
    Open(rules);
    std::string token = Login();
    EXPECT_EQ(Reward(token)["data"]["amount"], 3000);
    EXPECT_EQ(Reward(token)["data"]["amount"], 300);  // what is left under the cap
    Json refused = Reward(token);
    EXPECT_EQ(refused["code"], 2001);
    EXPECT_FALSE(refused.contains("data"));
    EXPECT_EQ(refused["common"]["af_switch"], 0);  // so that the game shows the message
    EXPECT_EQ(As(token, "/user/cornucopia")["data"]["enable"], 0);
    // The cap counts by date: one second after midnight the envelope is enabled again.
    SetNow("2026-03-11T00:00:01");
    EXPECT_EQ(As(token, "/user/cornucopia")["data"]["enable"], 1);
    EXPECT_EQ(Reward(token)["code"], 0);
}

TEST_F(EnvelopeEndpointsTest, TooManyRewardsInAMinuteFlagTheMember) {
    RewardRules rules;
    rules.anti_fraud.max_rewards_per_minute = 3;
    rules.anti_fraud.flag_seconds = 120;
    // Without this the interval would refuse the second reward, and the limit per minute would
    // never be reached.
    rules.envelopes.level_interval_seconds = 0;
    Open(rules);
    std::string token = Login();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Reward(token)["code"], 0);
    // The fourth reward within a minute exceeds the limit of 3 and flags the member. The flag
    // reaches further than rewards: user info then carries af_switch 0 and the message, and the
    // cornucopia is disabled.
    Json refused = Reward(token);
    EXPECT_EQ(refused["code"], 2002);
    EXPECT_EQ(refused["common"]["af_switch"], 0);
    EXPECT_EQ(refused["message"], rules.anti_fraud.message);
    Json info = As(token, "/game/user/info");
    EXPECT_EQ(info["common"]["af_switch"], 0);
    EXPECT_EQ(info["message"], rules.anti_fraud.message);
    EXPECT_EQ(As(token, "/user/cornucopia")["data"]["enable"], 0);
    // 121 seconds outlast both the flag of 120 and the one-minute window, so the next reward is
    // counted afresh.
    Later(121);
    EXPECT_EQ(As(token, "/game/user/info")["common"]["af_switch"], 1);
    EXPECT_EQ(Reward(token)["code"], 0);
}

TEST_F(EnvelopeEndpointsTest, TheOnlineEnvelopeCountsDownAndPausesBetweenOpenings) {
    RewardRules rules;
    // A wait of 60 seconds, a pause of 20 and 2 openings, as the state reply below shows.
    rules.online = {60, 20, 2};
    Open(rules);
    std::string token = Login();
    Json state = As(token, "/user/online")["data"];
    EXPECT_EQ(state["enable"], 1);
    EXPECT_EQ(state["count_down"], 60);
    EXPECT_EQ(state["interval"], 20);
    EXPECT_EQ(state["remain_times"], 2);
    EXPECT_EQ(Reward(token, "online_bag")["code"], 2003);  // not yet
    Later(60);
    EXPECT_EQ(As(token, "/user/online")["data"]["count_down"], 0);
    EXPECT_EQ(Reward(token, "online_bag")["code"], 0);
    Later(20);  // the game's pause, then it asks again
    state = As(token, "/user/online")["data"];
    // The pause does not count toward the next wait, which is the full 60 again and not 40.
    EXPECT_EQ(state["count_down"], 60);
    EXPECT_EQ(state["remain_times"], 1);
    Later(60);
    EXPECT_EQ(Reward(token, "online_bag")["code"], 0);
    state = As(token, "/user/online")["data"];
    EXPECT_EQ(state["enable"], 0);
    EXPECT_EQ(state["remain_times"], 0);
    Later(100);
    // 2001 says that the openings are used up, while 2003 above says that it is too early. Waiting
    // another 100 seconds does not help here.
    EXPECT_EQ(Reward(token, "online_bag")["code"], 2001);
}

TEST_F(EnvelopeEndpointsTest, TheCashEnvelopeFillsTowardItsGoalWithUsesAndCoolDown) {
    RewardRules rules;
    rules.cash.daily_times = 2;
    rules.cash.cooldown_seconds = 100;
    Open(rules);
    std::string token = Login();
    Json info = As(token, "/envelopes/info")["data"];
    EXPECT_EQ(info["current_progress"], "0.0000");
    EXPECT_EQ(info["remain_times"], 2);
    EXPECT_EQ(info["count_down"], 0);
    EXPECT_EQ(info["cover_cash"], 200);
    // In the info reply, luck_coin is what the next opening will add; in the update reply it is
    // what was just added. Both use 1/10000 元, so 600000 is 60 元.
    EXPECT_EQ(info["luck_coin"], 600000);  // 30 % of 200 元
    Json opened = As(token, "/envelopes/update")["data"];
    EXPECT_EQ(opened["luck_coin"], 600000);
    EXPECT_EQ(opened["current_progress"], "0.3000");
    EXPECT_EQ(opened["remain_times"], 1);
    EXPECT_EQ(opened["count_down"], 100);
    EXPECT_EQ(As(token, "/envelopes/update")["code"], 2003);             // cooling down
    EXPECT_EQ(As(token, "/game/user/info")["data"]["luck_coin"], 6000);  // 60 元 in 1/100 元
    Later(100);
    // The second opening takes 0.3 of the 1400000 still missing, which is 420000. The sum of
    // 1020000 out of 2000000 is 0.5100.
    EXPECT_EQ(As(token, "/envelopes/update")["data"]["current_progress"], "0.5100");
    Later(100);
    // The cool-down is over, but both uses of the day are spent, so the code is 3002 and not 2003.
    EXPECT_EQ(As(token, "/envelopes/update")["code"], 3002);
    EXPECT_EQ(As(token, "/envelopes/reward")["code"], 3001);  // not full yet
}

TEST_F(EnvelopeEndpointsTest, AFullCashEnvelopeIsPaidOutAsAnOrder) {
    RewardRules rules;
    // A share of 1 adds everything that is missing, so a single opening fills the envelope.
    rules.cash.share = 1;
    Open(rules);
    // The token from Bind has to be used from here on, as binding ends the visitor's token.
    std::string token = Bind(Login());
    EXPECT_EQ(As(token, "/envelopes/update")["data"]["current_progress"], "1.0000");
    Json claim = As(token, "/envelopes/reward");
    ASSERT_EQ(claim["code"], 0);
    EXPECT_EQ(claim["data"]["amount"], 2000000);
    // The payout empties the envelope, and its progress starts again from zero.
    EXPECT_EQ(As(token, "/envelopes/info")["data"]["current_progress"], "0.0000");
    EXPECT_EQ(server->Dump(1)["orders"][0]["kind"], "cash");
}

TEST_F(EnvelopeEndpointsTest, TheIncentiveCreditsIngotsWithinItsDailyTimes) {
    RewardRules rules;
    // The 200 ingots are scaled by the advert value, 20 / 10, which gives the 400 below. The
    // second number allows one incentive, so the repeat is refused with 2001.
    rules.incentive = {200, 1};
    Open(rules);
    std::string token = Login();
    Json reward =
        As(token, "/incentive/reward", {{"category", "ingot"}, {"ad_value", 20}, {"id", 3}});
    EXPECT_EQ(reward["code"], 0);
    // The reply's data is an empty object, so the new balance has to be read from user info.
    EXPECT_EQ(reward["data"], Json::object());
    EXPECT_EQ(As(token, "/game/user/info")["data"]["ingot"], 400);
    EXPECT_EQ(As(token, "/incentive/reward",
                 {{"category", "ingot"}, {"ad_value", 20}, {"id", 3}})["code"],
              2001);
}

}  // namespace
