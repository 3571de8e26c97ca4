/*
 * Holds the two numbers of an envelope reward; Fields ties each to its JSON key, and the visitor
 * type V decides what is done with the pair.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace EnvelopesRewardRecord {
struct Data {
    int amount = 0;
    int coin = 0;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        v("coin", coin);
    }
};
}  // namespace EnvelopesRewardRecord

// Reply of "/envelopes/reward".
struct EnvelopesRewardData : ReplyEnvelope<EnvelopesRewardRecord::Data> {};

}  // namespace earning
