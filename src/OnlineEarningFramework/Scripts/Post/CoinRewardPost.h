#pragma once
#include <string>

#include "OnlineEarningFramework/Scripts/Post/CoinRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"

namespace earning {

// "/coin/reward": a reward credited after a watched advert.
class CoinRewardPost : public EndpointClient<CoinRewardPost, CoinRewardData> {
  public:
    static constexpr const char* kPath = "/coin/reward";

    // Hides the base PostWWW, so callers must give the advert keys.
    void PostWWW(Callback callback, const std::string& event_id, int ad_value, int ad_type);
};

}  // namespace earning
