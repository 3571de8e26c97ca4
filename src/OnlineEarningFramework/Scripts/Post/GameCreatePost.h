#pragma once
#include <string>

#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"

namespace earning {

// "/game/create": a withdrawal order of red-envelope coins.
class GameCreatePost : public EndpointClient<GameCreatePost, GameCreateData> {
  public:
    static constexpr const char* kPath = "/game/create";

    void PostWWW(Callback callback, int goods_id);
};

}  // namespace earning
