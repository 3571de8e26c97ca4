/*
 * Declares an order client whose own PostWWW hides the inherited one, so a call through this class
 * has to name a goods_id.
 */
#pragma once
#include <string>

#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/IngotCreateData.h"

namespace earning {

// "/ingot/create": a withdrawal order of ingots.
class IngotCreatePost : public EndpointClient<IngotCreatePost, IngotCreateData> {
  public:
    // PostRequset lists this same path among its orders; changing it here alone would let an order
    // be resent after it may have reached the server.
    static constexpr const char* kPath = "/ingot/create";

    void PostWWW(Callback callback, int goods_id);
};

}  // namespace earning
