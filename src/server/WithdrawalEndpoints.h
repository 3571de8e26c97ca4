#pragma once
#include <string>
#include <vector>

#include "server/EndpointCall.h"
#include "server/RewardFormulas.h"

namespace server {

// Withdrawals: the options for coins ("/game/…") and for the piggy bank's ingots
// ("/ingot/…"), orders debited atomically, their history, and the large-withdrawal marquee.
class WithdrawalEndpoints {
  public:
    static EndpointReply GameGoods(EndpointCall& call);
    static EndpointReply GameCreate(EndpointCall& call);
    static EndpointReply GameOrders(EndpointCall& call);
    static EndpointReply IngotGoods(EndpointCall& call);
    static EndpointReply IngotCreate(EndpointCall& call);
    static EndpointReply IngotOrders(EndpointCall& call);
    // "/withdraw/largeMountShow".
    static EndpointReply LargeMountShow(EndpointCall& call);

    // The coin options as they stand for the member today, cheapest first.
    static std::vector<RewardFormulas::GoodsState> GameGoodsStates(EndpointCall& call);
    // Records an order of the member under review and reports it in "anas"; returns it.
    static RewardStore::Order PlaceOrder(EndpointCall& call, const std::string& kind, int goodsId,
                                         int64_t coin, const std::string& name);
};

}  // namespace server
