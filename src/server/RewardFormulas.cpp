/*
 * Computes reward amounts and the wallet display from the rules, a balance and an ad's value. Each
 * function works from its arguments alone; EnvelopeAmount builds on AdScale, and Wallet on
 * NextStep and Yuan. Amounts are whole units, 10000 of which are shown as one 元.
 */
#include "server/RewardFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace server {

// The reference value gives a scale of 1, twice that gives 2, before the bounds apply. The
// reference must not be zero, nor the minimum above the maximum.
double RewardFormulas::AdScale(const RewardRules::Envelopes& rules, int64_t adValue) {
    double scale = static_cast<double>(adValue) / rules.ad_value_reference;
    return std::clamp(scale, rules.ad_scale_min, rules.ad_scale_max);
}

int64_t RewardFormulas::EnvelopeAmount(const RewardRules& rules, const RewardRules::Bag& bag,
                                       int64_t balance, int64_t adValue) {
    const RewardRules::Envelopes& e = rules.envelopes;
    // Stands when the balance has reached every price.
    double share = e.above_top_share;
    for (const auto& g : rules.withdrawals.game_goods)
        if (g.coin > balance) {
            // The part of the price still missing: balance 3000 and price 10000 give 0.7, which a
            // shrink_power of 2 turns into 0.49. The first dearer entry counts, so the order of
            // game_goods matters.
            share = static_cast<double>(g.coin - balance) / g.coin;
            break;
        }
    double amount = bag.base * AdScale(e, adValue) * std::pow(share, e.shrink_power);
    return std::clamp<int64_t>(std::llround(amount), e.min_amount, bag.max_amount);
}

// Prefers the first option the level allows, then the first with times left. The pointer leads
// into `goods` and lives no longer than it.
const RewardFormulas::GoodsState* RewardFormulas::NextStep(const std::vector<GoodsState>& goods) {
    for (const auto& g : goods)
        if (g.remain_times > 0 && g.level_ok)
            return &g;
    for (const auto& g : goods)
        if (g.remain_times > 0)
            return &g;
    return nullptr;
}

// `goods` must not be empty, as its first entry stands in when no option is left.
earning::UserCornucopiaRecord::Data::Wallet RewardFormulas::Wallet(
    int64_t balance, const std::vector<GoodsState>& goods, bool english) {
    earning::UserCornucopiaRecord::Data::Wallet w;
    w.coin = static_cast<int>(balance);
    const GoodsState* next = NextStep(goods);
    if (!next) {
        // Every option is used up today: the bar stands full and says so.
        const auto& cheapest = *goods.front().goods;
        w.next_goods_coin = cheapest.coin;
        w.next_goods_diff = static_cast<int>(std::max<int64_t>(0, cheapest.coin - balance));
        w.progress = 100;
        w.status = 2;
        w.btn_text = english ? "No withdrawals left today" : "今日提现次数已用完";
        return w;
    }
    const int64_t price = next->goods->coin;
    w.next_goods_coin = static_cast<int>(price);
    w.next_goods_diff = static_cast<int>(std::max<int64_t>(0, price - balance));
    w.next_goods_num = next->remain_times;
    if (balance >= price) {
        // A full bar: the game draws a progress of 1 or more against a maximum of 100.
        w.progress = 100;
        w.status = 1;
        w.btn_text = english ? Yuan(price) + "元 ready to withdraw" : "可提现" + Yuan(price) + "元";
    } else {
        // A fraction below 1 here: balance 2500 of 10000 gives 0.25.
        w.progress = static_cast<double>(balance) / static_cast<double>(price);
        w.status = 0;
        w.btn_text = english ? Yuan(price - balance) + "元 more to withdraw " + Yuan(price) + "元"
                             : "再得" + Yuan(price - balance) + "元可提现" + Yuan(price) + "元";
    }
    return w;
}

// Adds a share of what is missing, at least min_add but never past the goal. With share 0.1 and
// min_add 50, 1000 missing adds 100 and 30 missing adds 30; at the goal it adds 0.
int64_t RewardFormulas::CashAdd(const RewardRules::Cash& rules, int64_t cash) {
    const int64_t missing = std::max<int64_t>(0, rules.goal - cash);
    const int64_t add =
        std::max<int64_t>(rules.min_add, std::llround(static_cast<double>(missing) * rules.share));
    return std::min(missing, add);
}

std::string RewardFormulas::CashProgress(const RewardRules::Cash& rules, int64_t cash) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f",
                  std::min(1.0, static_cast<double>(cash) / static_cast<double>(rules.goal)));
    return text;
}

std::string RewardFormulas::Yuan(int64_t units) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(units) / 10000.0);
    std::string s = text;
    // The point stops the loop, so zeros before it survive: 100000 becomes "10.00", then "10." and
    // "10", while 12500 gives "1.25".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

}  // namespace server
