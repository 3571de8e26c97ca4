#pragma once
#include "server/RewardRules.h"

// Rules that let a long stream of credits and withdrawals run with no limit in the way: no
// caps, no level interval, no anti-fraud flag, no repeat window, and one cheap option usable
// without end.
inline server::RewardRules UnlimitedRules(int price) {
    server::RewardRules r;
    r.envelopes.daily_coin_cap = 1 << 30;
    r.envelopes.level_interval_seconds = 0;
    r.envelopes.pass_bag.daily_times = 1 << 20;
    r.envelopes.luck_bag.daily_times = 1 << 20;
    r.anti_fraud.max_rewards_per_minute = 0;
    r.withdrawals.repeat_window_seconds = 0;
    r.withdrawals.refusal_toast = false;
    r.withdrawals.game_goods = {{1, price, 1 << 20, 0, "提现"}};
    return r;
}
