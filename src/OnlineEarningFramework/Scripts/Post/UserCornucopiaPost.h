#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"

namespace earning {

// "/user/cornucopia": the level envelope's state.
class UserCornucopiaPost : public EndpointClient<UserCornucopiaPost, UserCornucopiaData> {
  public:
    static constexpr const char* kPath = "/user/cornucopia";
};

}  // namespace earning
