#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"

namespace earning {

// "/game/orders": the player's withdrawal orders.
class GameOrdersPost : public EndpointClient<GameOrdersPost, GameOrdersData> {
  public:
    static constexpr const char* kPath = "/game/orders";
};

}  // namespace earning
