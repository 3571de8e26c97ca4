/*
 * Answers the envelope and ingot requests from three sources: the member's balances and timers,
 * the store's counters per member and day, and the limits in the rules. The handlers that pay
 * first go through their refusals, then change the member in place and record the payment in the
 * store. The handlers that report state use the same counters and timers, so a client sees the
 * limits that a claim will meet. Except for Flagged, the code here dereferences call.member
 * unchecked and needs a member to be present.
 */
#include "server/EnvelopeEndpoints.h"

#include <algorithm>
#include <cmath>

#include "OnlineEarningFramework/Scripts/Post/CoinRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/RecordWriter.h"
#include "OnlineEarningFramework/Scripts/Post/UserOnlineData.h"
#include "server/RewardFormulas.h"
#include "server/WithdrawalEndpoints.h"

using earning::RecordWriter;

namespace server {

namespace {

// Names of daily counters. This one adds up coins, not times; the times of each bag are counted
// under its event id, such as "pass_bag".
constexpr const char* kCoinToday = "coin";
constexpr const char* kCashOpened = "cash_open";
constexpr const char* kIncentive = "incentive";
// A client's count-down may end a little before the server's.
constexpr int64_t kClockSlack = 2;

// Whatever is neither "luck_bag" nor "online_bag" gets the level envelope's bag; the allowed list
// in the endpoint table keeps other event ids out.
const RewardRules::Bag& BagOf(const RewardRules& rules, const std::string& event) {
    if (event == "luck_bag")
        return rules.envelopes.luck_bag;
    if (event == "online_bag")
        return rules.envelopes.online_bag;
    return rules.envelopes.pass_bag;
}

// Stays at 0 when the count is above the limit, as when daily_times is 5 and 6 are counted.
int OnlineLeft(EndpointCall& call) {
    return std::max(0, call.rules.online.daily_times -
                           call.store.Counter(call.member->id, call.day, "online_bag"));
}

int CashLeft(EndpointCall& call) {
    return std::max(0, call.rules.cash.daily_times -
                           call.store.Counter(call.member->id, call.day, kCashOpened));
}

// `luckCoin` is the amount to show for one opening: CashInfo passes what the next one would add,
// CashOpen what the last one did add.
earning::EnvelopesInfoRecord::Data CashState(EndpointCall& call, int64_t luckCoin) {
    const RewardStore::Member& m = *call.member;
    earning::EnvelopesInfoRecord::Data d;
    d.reward_coin = static_cast<int>(m.coin);
    // Only whole hundreds are shown, so a balance of 1999 is reported as 19; current_progress is
    // worked out from the exact balance.
    d.reward_cash = static_cast<int>(m.cash / 100);
    d.current_progress = RewardFormulas::CashProgress(call.rules.cash, m.cash);
    d.remain_times = CashLeft(call);
    d.count_down = static_cast<int>(std::max<int64_t>(0, m.cash_cool_until - call.now));
    d.luck_coin = static_cast<int>(luckCoin);
    d.cover_cash = call.rules.cash.cover_cash;
    return d;
}

}  // namespace

// A flag runs out by itself once `now` reaches af_until; nothing has to clear it. Without a member
// the answer is false.
bool EnvelopeEndpoints::Flagged(const EndpointCall& call) {
    return call.member && call.member->af_until > call.now;
}

EndpointReply EnvelopeEndpoints::Cornucopia(EndpointCall& call) {
    const RewardStore::Member& m = *call.member;
    const RewardRules::Envelopes& e = call.rules.envelopes;
    // The same two limits that CoinReward enforces for "pass_bag", so the button is disabled when
    // a claim would be refused for the day.
    const bool capped = call.store.Counter(m.id, call.day, kCoinToday) >= e.daily_coin_cap ||
                        call.store.Counter(m.id, call.day, "pass_bag") >= e.pass_bag.daily_times;
    earning::UserCornucopiaRecord::Data d;
    d.enable = capped || Flagged(call) ? 0 : 1;
    // A last_pass_at of 0 means no level envelope has been taken yet, hence no wait. Otherwise,
    // with the last one at 1000, an interval of 180 and `now` at 1100, 80 seconds remain.
    d.count_down = static_cast<int>(
        m.last_pass_at ? std::max<int64_t>(0, m.last_pass_at + e.level_interval_seconds - call.now)
                       : 0);
    d.wallet =
        RewardFormulas::Wallet(m.coin, WithdrawalEndpoints::GameGoodsStates(call), call.english);
    return EndpointReply::Ok(RecordWriter::Write(d));
}

// Refusals run from the broadest to the narrowest: the flag, the rate per minute, the bag's daily
// times, the timers, then the day's coins. No balance or counter changes before all have passed;
// the one thing a refusal writes is the flag of the rate check.
EndpointReply EnvelopeEndpoints::CoinReward(EndpointCall& call) {
    RewardStore::Member& m = *call.member;
    const RewardRules& rules = call.rules;
    const std::string event = call.Text("event_id");
    const RewardRules::Bag& bag = BagOf(rules, event);
    if (Flagged(call))
        return EndpointReply::Refuse(ReplyCode::kTooFrequent, rules.anti_fraud.message);
    // Counting stops at the limit: the count reads at most that many entries of the index.
    const int perMinute = rules.anti_fraud.max_rewards_per_minute;
    // With a limit of 10, ten rewards found in the last 60 seconds get this request refused and
    // the member flagged for flag_seconds. A limit of 0 switches the rule off.
    if (perMinute > 0 && call.store.RewardsSince(m.id, call.now - 60, perMinute) >= perMinute) {
        m.af_until = call.now + rules.anti_fraud.flag_seconds;
        return EndpointReply::Refuse(ReplyCode::kTooFrequent, rules.anti_fraud.message);
    }
    // Read before the counter is raised, which is why the reply sends times + 1.
    const int times = call.store.Counter(m.id, call.day, event);
    if (times >= bag.daily_times)
        return EndpointReply::Refuse(ReplyCode::kDailyCap,
                                     call.Say("今日红包次数已用完，明天再来吧",
                                              "No envelopes left today, come back tomorrow"));
    // One level envelope per level_interval_seconds: a second press, or a retry under a new
    // request id, neither credits again nor counts another won level.
    if (event == "pass_bag" && m.last_pass_at &&
        call.now + kClockSlack < m.last_pass_at + rules.envelopes.level_interval_seconds)
        return EndpointReply::Refuse(
            ReplyCode::kNotReady,
            call.Say("关卡红包还未到时间", "The level envelope is not ready yet"));
    // The online envelope has a second daily limit, rules.online.daily_times, over the same
    // counter as the bag's own; the smaller of the two decides.
    if (event == "online_bag") {
        if (OnlineLeft(call) <= 0)
            return EndpointReply::Refuse(
                ReplyCode::kDailyCap,
                call.Say("今日在线红包已领完", "No online envelopes left today"));
        if (call.now + kClockSlack < m.online_next_at)
            return EndpointReply::Refuse(
                ReplyCode::kNotReady,
                call.Say("在线红包还未到时间", "The online envelope is not ready yet"));
    }
    const int64_t room =
        rules.envelopes.daily_coin_cap - call.store.Counter(m.id, call.day, kCoinToday);
    if (room <= 0)
        return EndpointReply::Refuse(
            ReplyCode::kDailyCap, call.Say("今日红包已领完，明天再来吧",
                                           "Today's envelopes are all taken, come back tomorrow"));

    // Asks for one reward since time 0, so first_reward is paid only while the store finds no
    // earlier reward for the member. The advert's value plays no part in that amount.
    const bool first = event == "pass_bag" && call.store.RewardsSince(m.id, 0, 1) == 0;
    int64_t amount = first
                         ? rules.envelopes.first_reward
                         : RewardFormulas::EnvelopeAmount(rules, bag, m.coin, call.Int("ad_value"));
    // The last envelope of the day is cut to what the cap leaves: with a cap of 1000, 950 already
    // counted and 80 earned, 50 are paid. The ingots are taken from the cut amount, so a share of
    // 0.1 gives 5, not 8.
    amount = std::min(amount, room);
    const int64_t ingot = std::llround(static_cast<double>(amount) * rules.envelopes.ingot_share);
    m.coin += amount;
    m.ingot += ingot;
    if (event == "pass_bag") {
        ++m.levels;
        m.last_pass_at = call.now;
    } else if (event == "online_bag") {
        // The next online envelope waits for the interval and the count-down together: 60 and 30
        // make it ready 90 seconds from now.
        m.online_next_at = call.now + rules.online.interval + rules.online.count_down;
    }
    // Both counters must move with the balance: the first feeds the limits on times, the second
    // the coin cap that the next request's `room` is computed from.
    call.store.AddToCounter(m.id, call.day, event, 1);
    call.store.AddToCounter(m.id, call.day, kCoinToday, static_cast<int>(amount));
    call.store.AddCredit(m.id, call.requestId, event, amount, ingot, 0, call.now, call.day);
    call.anas.push_back({{"event", "server_add_coin"},
                         {"values", {{"event_id", event}, {"amount", amount}, {"coin", m.coin}}}});

    earning::CoinRewardRecord::Data d;
    d.coin = static_cast<int>(m.coin);
    d.times = times + 1;
    d.amount = static_cast<int>(amount);
    d.ingot = static_cast<int>(ingot);
    d.total_ingot = static_cast<int>(m.ingot);
    return EndpointReply::Ok(RecordWriter::Write(d));
}

EndpointReply EnvelopeEndpoints::Online(EndpointCall& call) {
    RewardStore::Member& m = *call.member;
    // Zero means the count-down has never started. The first request starts it, so this handler
    // changes the member too; later requests leave the time alone and do not restart the wait.
    if (m.online_next_at == 0)
        m.online_next_at = call.now + call.rules.online.count_down;
    earning::UserOnlineRecord::Data d;
    d.remain_times = OnlineLeft(call);
    d.enable = d.remain_times > 0 && !Flagged(call) ? 1 : 0;
    d.count_down = static_cast<int>(std::max<int64_t>(0, m.online_next_at - call.now));
    d.interval = call.rules.online.interval;
    return EndpointReply::Ok(RecordWriter::Write(d));
}

EndpointReply EnvelopeEndpoints::CashInfo(EndpointCall& call) {
    return EndpointReply::Ok(RecordWriter::Write(
        CashState(call, RewardFormulas::CashAdd(call.rules.cash, call.member->cash))));
}

EndpointReply EnvelopeEndpoints::CashOpen(EndpointCall& call) {
    RewardStore::Member& m = *call.member;
    if (CashLeft(call) <= 0)
        return EndpointReply::Refuse(
            ReplyCode::kNoUsesLeft,
            call.Say("今日现金红包次数已用完", "No cash envelopes left today"));
    // The slack lets an opening through up to two seconds early: with cash_cool_until at 1000, 998
    // passes and 997 is refused.
    if (m.cash_cool_until > call.now + kClockSlack)
        return EndpointReply::Refuse(
            ReplyCode::kNotReady,
            call.Say("现金红包还在冷却中", "The cash envelope is cooling down"));
    const int64_t add = RewardFormulas::CashAdd(call.rules.cash, m.cash);
    // Refused before anything is counted, so a full envelope uses up none of the day's openings.
    if (add <= 0)
        return EndpointReply::Refuse(
            ReplyCode::kNotReady,
            call.Say("现金红包已满，请领取", "The cash envelope is full, withdraw it"));
    m.cash += add;
    m.cash_cool_until = call.now + call.rules.cash.cooldown_seconds;
    call.store.AddToCounter(m.id, call.day, kCashOpened, 1);
    call.store.AddCredit(m.id, call.requestId, "cash_envelope", 0, 0, add, call.now, call.day);
    // Built after the updates, so the reply carries the new balance, the new cooldown and the
    // counter as read again.
    return EndpointReply::Ok(RecordWriter::Write(CashState(call, add)));
}

EndpointReply EnvelopeEndpoints::CashClaim(EndpointCall& call) {
    RewardStore::Member& m = *call.member;
    const RewardRules::Cash& rules = call.rules.cash;
    // The balance is checked before the WeChat binding, so a player short of the goal hears of the
    // missing amount first.
    if (m.cash < rules.goal)
        return EndpointReply::Refuse(
            ReplyCode::kBalance,
            call.Say("还差" + RewardFormulas::Yuan(rules.goal - m.cash) + "元才能领取",
                     RewardFormulas::Yuan(rules.goal - m.cash) + "元 more to withdraw"));
    if (!m.bound)
        return EndpointReply::Refuse(ReplyCode::kNotBound,
                                     call.Say("请先绑定微信", "Bind WeChat first"));
    WithdrawalEndpoints::PlaceOrder(call, "cash", 0, rules.goal,
                                    "现金红包" + RewardFormulas::Yuan(rules.goal) + "元");
    // Takes off the goal, not the whole balance: 2050 with a goal of 2000 leaves 50 toward the
    // next one.
    m.cash -= rules.goal;
    earning::EnvelopesRewardRecord::Data d;
    d.amount = rules.goal;
    d.coin = static_cast<int>(m.coin);
    return EndpointReply::Ok(RecordWriter::Write(d));
}

EndpointReply EnvelopeEndpoints::Incentive(EndpointCall& call) {
    RewardStore::Member& m = *call.member;
    if (Flagged(call))
        return EndpointReply::Refuse(ReplyCode::kTooFrequent, call.rules.anti_fraud.message);
    if (call.store.Counter(m.id, call.day, kIncentive) >= call.rules.incentive.daily_times)
        return EndpointReply::Refuse(ReplyCode::kDailyCap,
                                     call.Say("今日奖励次数已用完，明天再来吧",
                                              "No rewards left today, come back tomorrow"));
    // llround rounds halves away from zero: a base of 10 scaled by 1.25 is 12.5 and pays 13
    // ingots.
    const int64_t ingot =
        std::llround(call.rules.incentive.base_ingot *
                     RewardFormulas::AdScale(call.rules.envelopes, call.Int("ad_value")));
    m.ingot += ingot;
    call.store.AddToCounter(m.id, call.day, kIncentive, 1);
    call.store.AddCredit(m.id, call.requestId, "incentive", 0, ingot, 0, call.now, call.day);
    // An empty object rather than a default value, which would be null: the reply has nothing to
    // report but still carries "data".
    return EndpointReply::Ok(nlohmann::ordered_json::object());
}

}  // namespace server
