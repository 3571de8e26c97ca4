/*
 * Declares no request method of its own: it gives the EndpointClient base a path and
 * UserOnlineData as the reply type.
 */
#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/UserOnlineData.h"

namespace earning {

// "/user/online": the online-time envelope.
class UserOnlinePost : public EndpointClient<UserOnlinePost, UserOnlineData> {
  public:
    static constexpr const char* kPath = "/user/online";
};

}  // namespace earning
