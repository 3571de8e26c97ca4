#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace IncentiveRewardRecord {
struct Data {
    template <class V>
    void Fields(V&) {}
};
}  // namespace IncentiveRewardRecord

// Reply of "/incentive/reward": its data has no keys.
struct IncentiveRewardData : ReplyEnvelope<IncentiveRewardRecord::Data> {};

}  // namespace earning
