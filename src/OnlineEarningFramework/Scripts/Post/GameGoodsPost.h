#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"

namespace earning {

// "/game/goods": the withdrawal options for red-envelope coins.
class GameGoodsPost : public EndpointClient<GameGoodsPost, GameGoodsData> {
  public:
    static constexpr const char* kPath = "/game/goods";
};

}  // namespace earning
