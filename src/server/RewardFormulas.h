#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "server/RewardRules.h"

namespace server {

// The economy's arithmetic, apart from the tables: envelope amounts that shrink as the balance
// nears the next withdrawal step, the wallet shown with the level envelope, and the cash
// envelope's fill.
class RewardFormulas {
  public:
    // One withdrawal option as it stands for a member today.
    struct GoodsState {
        const RewardRules::Goods* goods = nullptr;
        int remain_times = 0;
        bool level_ok = false;
    };

    // The advert's weight: ad_value / ad_value_reference within [ad_scale_min, ad_scale_max].
    static double AdScale(const RewardRules::Envelopes& rules, int64_t adValue);
    // An envelope's coins for a balance: base × scale × ((step − balance) / step)^shrink_power,
    // step being the cheapest option above the balance (above_top_share past the dearest),
    // rounded and held within [min_amount, max_amount].
    static int64_t EnvelopeAmount(const RewardRules& rules, const RewardRules::Bag& bag,
                                  int64_t balance, int64_t adValue);
    // The next withdrawal step: the cheapest option with uses left today whose level is
    // reached, else the cheapest with uses left, else none.
    static const GoodsState* NextStep(const std::vector<GoodsState>& goods);
    // The wallet toward the next step; its progress words in English or Chinese.
    static earning::UserCornucopiaRecord::Data::Wallet Wallet(int64_t balance,
                                                              const std::vector<GoodsState>& goods,
                                                              bool english);
    // What the next cash-envelope opening adds: share of what is missing toward the goal, at
    // least min_add, never past the goal.
    static int64_t CashAdd(const RewardRules::Cash& rules, int64_t cash);
    // The cash envelope's progress as decimal text ("0.2500").
    static std::string CashProgress(const RewardRules::Cash& rules, int64_t cash);
    // An amount in 元 as short text: "0.3", "1", "12.35".
    static std::string Yuan(int64_t units);
};

}  // namespace server
