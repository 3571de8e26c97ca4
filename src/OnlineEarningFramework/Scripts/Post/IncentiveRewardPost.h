#pragma once
#include <string>

#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/IncentiveRewardData.h"

namespace earning {

// "/incentive/reward": an ingot incentive (no feature calls it).
class IncentiveRewardPost : public EndpointClient<IncentiveRewardPost, IncentiveRewardData> {
  public:
    static constexpr const char* kPath = "/incentive/reward";

    void PostWWW(Callback callback, int ad_value, int id);
};

}  // namespace earning
