#pragma once
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/AppStartData.h"

namespace server {

// The economy of the development reward server: every amount, limit and delay it uses, with
// the built-in defaults below (also committed as config/reward_rules.json and described in
// docs/reward-server.md). Amounts are in the game's unit, 10000 = 1 元; times in seconds.
struct RewardRules {
    // One kind of advert-gated envelope credited by "/coin/reward".
    struct Bag {
        int base = 600;         // the reward far from the next withdrawal step, at scale 1
        int max_amount = 3000;  // no single reward is larger
        int daily_times = 200;  // rewards of this kind per member and day
        template <class V>
        void Fields(V& v) {
            v("base", base);
            v("max_amount", max_amount);
            v("daily_times", daily_times);
        }
    };
    struct Envelopes {
        int first_reward = 3000;         // the very first level envelope of a member
        int min_amount = 30;             // no reward is smaller
        double shrink_power = 1.0;       // how fast rewards shrink near the next step
        double above_top_share = 0.1;    // the shrink factor once past the highest step
        double ad_value_reference = 10;  // an advert worth this much pays scale 1
        double ad_scale_min = 0.5;
        double ad_scale_max = 3.0;
        double ingot_share = 0.5;     // ingots paid into the piggy bank per coin
        int daily_coin_cap = 150000;  // coins per member and day from all envelopes
        // The level envelope's count-down after one opened: no second one is credited sooner.
        int level_interval_seconds = 30;
        Bag pass_bag{600, 3000, 200};
        Bag luck_bag{400, 2000, 30};
        Bag online_bag{500, 2500, 10};
        template <class V>
        void Fields(V& v) {
            v("first_reward", first_reward);
            v("min_amount", min_amount);
            v("shrink_power", shrink_power);
            v("above_top_share", above_top_share);
            v("ad_value_reference", ad_value_reference);
            v("ad_scale_min", ad_scale_min);
            v("ad_scale_max", ad_scale_max);
            v("ingot_share", ingot_share);
            v("daily_coin_cap", daily_coin_cap);
            v("level_interval_seconds", level_interval_seconds);
            v("pass_bag", pass_bag);
            v("luck_bag", luck_bag);
            v("online_bag", online_bag);
        }
    };
    // The online envelope: a count-down before each opening, a pause after it.
    struct Online {
        int count_down = 120;
        int interval = 30;
        int daily_times = 10;
        template <class V>
        void Fields(V& v) {
            v("count_down", count_down);
            v("interval", interval);
            v("daily_times", daily_times);
        }
    };
    // The cash envelope: each opening fills part of what is missing toward the goal.
    struct Cash {
        int goal = 2000000;    // 200 元
        int cover_cash = 200;  // the whole 元 written on the envelope's cover
        double share = 0.3;    // part of the missing amount one opening adds
        int min_add = 1000;    // an opening adds at least this (never past the goal)
        int daily_times = 3;
        int cooldown_seconds = 300;
        template <class V>
        void Fields(V& v) {
            v("goal", goal);
            v("cover_cash", cover_cash);
            v("share", share);
            v("min_add", min_add);
            v("daily_times", daily_times);
            v("cooldown_seconds", cooldown_seconds);
        }
    };
    // One withdrawal option ("goods").
    struct Goods {
        int id = 0;
        int coin = 0;  // price in coins or ingots
        int daily_times = 1;
        int min_level = 1;  // level envelopes opened + 1, the server's idea of the level
        std::string name;
        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("coin", coin);
            v("daily_times", daily_times);
            v("min_level", min_level);
            v("name", name);
        }
    };
    struct Withdrawals {
        int review_seconds = 120;        // an order shows 审核中 this long, then 打款成功
        int repeat_window_seconds = 10;  // a second order of the same goods this soon repeats
        bool refusal_toast = true;       // refusals carry af_switch 0 so the game shows them
        std::vector<Goods> game_goods = {{1, 3000, 1, 1, "0.3元提现"},
                                         {2, 10000, 1, 5, "1元提现"},
                                         {3, 50000, 1, 20, "5元提现"},
                                         {4, 200000, 1, 50, "20元提现"}};
        std::vector<Goods> ingot_goods = {{101, 3000, 1, 1, "存钱罐0.3元"},
                                          {102, 10000, 1, 1, "存钱罐1元"},
                                          {103, 30000, 1, 1, "存钱罐3元"}};
        template <class V>
        void Fields(V& v) {
            v("review_seconds", review_seconds);
            v("repeat_window_seconds", repeat_window_seconds);
            v("refusal_toast", refusal_toast);
            v("game_goods", game_goods);
            v("ingot_goods", ingot_goods);
        }
    };
    // More rewards than this in one minute flag the member for a while (0: no such limit).
    struct AntiFraud {
        int max_rewards_per_minute = 12;
        int flag_seconds = 300;
        std::string message = "操作过于频繁，请稍后再试";
        template <class V>
        void Fields(V& v) {
            v("max_rewards_per_minute", max_rewards_per_minute);
            v("flag_seconds", flag_seconds);
            v("message", message);
        }
    };
    // "/incentive/reward": ingots for an advert.
    struct Incentive {
        int base_ingot = 200;
        int daily_times = 20;
        template <class V>
        void Fields(V& v) {
            v("base_ingot", base_ingot);
            v("daily_times", daily_times);
        }
    };
    // The "extend" intervals of "/app/start", sent as they stand.
    using Start = earning::AppStartRecord::AppStartExtend;
    // "/withdraw/largeMountShow": made-up players' large withdrawals, mixed with real ones.
    struct Marquee {
        int items = 5;
        int min_real_coin = 50000;                     // real orders from this size on
        std::vector<int> cash = {5000, 10000, 20000};  // made-up amounts in 1/100 元
        template <class V>
        void Fields(V& v) {
            v("items", items);
            v("min_real_coin", min_real_coin);
            v("cash", cash);
        }
    };

    int app_id = 38;
    Envelopes envelopes;
    Online online;
    Cash cash;
    Withdrawals withdrawals;
    AntiFraud anti_fraud;
    Incentive incentive;
    Start start{3, 20, 10};
    Marquee marquee;
    int avatars = 8;  // pictures served at /avatar/N.png
    std::vector<std::string> nicknames = {"王小明", "李雪", "张伟", "刘洋", "陈静", "杨帆",
                                          "赵磊",   "黄婷", "周杰", "吴敏", "徐鹏", "孙丽"};

    template <class V>
    void Fields(V& v) {
        v("app_id", app_id);
        v("envelopes", envelopes);
        v("online", online);
        v("cash", cash);
        v("withdrawals", withdrawals);
        v("anti_fraud", anti_fraud);
        v("incentive", incentive);
        v("start", start);
        v("marquee", marquee);
        v("avatars", avatars);
        v("nicknames", nicknames);
    }

    // The rules of a JSON text: the defaults with every member it gives replaced. Throws
    // std::runtime_error naming the member for a wrong type, an unknown key or a value out of
    // range.
    static RewardRules FromText(const std::string& text);
    // The rules of a file; throws std::runtime_error naming the file.
    static RewardRules FromFile(const std::string& path);
    // The rules as JSON text, every member written.
    std::string ToText() const;
    // The first value out of range ("cash.share must lie in 0..1"), or empty.
    std::string Problem() const;
};

}  // namespace server
