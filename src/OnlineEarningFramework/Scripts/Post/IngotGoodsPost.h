#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsData.h"

namespace earning {

// "/ingot/goods": the piggy bank's withdrawal options.
class IngotGoodsPost : public EndpointClient<IngotGoodsPost, IngotGoodsData> {
  public:
    static constexpr const char* kPath = "/ingot/goods";
};

}  // namespace earning
