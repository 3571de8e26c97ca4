#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace CoinRewardRecord {
struct Data {
    int coin = 0;
    int times = 0;
    int amount = 0;
    int ingot = 0;
    int total_ingot = 0;

    template <class V>
    void Fields(V& v) {
        v("coin", coin);
        v("times", times);
        v("amount", amount);
        v("ingot", ingot);
        v("total_ingot", total_ingot);
    }
};
}  // namespace CoinRewardRecord

// Reply of "/coin/reward": the credited reward and the new balances.
struct CoinRewardData : ReplyEnvelope<CoinRewardRecord::Data> {};

}  // namespace earning
