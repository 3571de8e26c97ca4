#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"

namespace earning {

// "/ingot/orders": the piggy bank's withdrawal orders.
class IngotOrdersPost : public EndpointClient<IngotOrdersPost, GameOrdersData> {
  public:
    static constexpr const char* kPath = "/ingot/orders";
};

}  // namespace earning
