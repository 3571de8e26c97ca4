#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoData.h"

namespace earning {

// "/game/user/info": the balances and profile of the player.
class GameUserInfoPost : public EndpointClient<GameUserInfoPost, GameUserInfoData> {
  public:
    static constexpr const char* kPath = "/game/user/info";
};

}  // namespace earning
