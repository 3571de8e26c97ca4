/*
 * Holds the cash envelope's state as plain members and pairs each with its JSON key in Fields,
 * which hands the pairs to a visitor. EnvelopesUpdateData takes the same Data, so a change here
 * alters both replies.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace EnvelopesInfoRecord {
struct Data {
    int reward_coin = 0;
    int reward_cash = 0;
    std::string current_progress;
    int remain_times = 0;
    int count_down = 0;
    int luck_coin = 0;
    int cover_cash = 0;

    // A member not named here reaches no visitor and keeps its initial value.
    template <class V>
    void Fields(V& v) {
        v("reward_coin", reward_coin);
        v("reward_cash", reward_cash);
        v("current_progress", current_progress);
        v("remain_times", remain_times);
        v("count_down", count_down);
        v("luck_coin", luck_coin);
        v("cover_cash", cover_cash);
    }
};
}  // namespace EnvelopesInfoRecord

// Reply of "/envelopes/info" (the cash envelope's state); "/envelopes/update" shares its layout.
struct EnvelopesInfoData : ReplyEnvelope<EnvelopesInfoRecord::Data> {};

}  // namespace earning
