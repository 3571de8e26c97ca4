#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesRewardData.h"

namespace earning {

// "/envelopes/reward": the cash envelope's reward (no feature calls it).
class EnvelopesRewardPost : public EndpointClient<EnvelopesRewardPost, EnvelopesRewardData> {
  public:
    static constexpr const char* kPath = "/envelopes/reward";
};

}  // namespace earning
