#pragma once
#include "server/EndpointCall.h"

namespace server {

// The red-envelope economy: the level envelope's state and wallet, the advert-gated rewards,
// the online envelope, the cash envelope toward its goal and the ingot incentive.
class EnvelopeEndpoints {
  public:
    // "/user/cornucopia".
    static EndpointReply Cornucopia(EndpointCall& call);
    // "/coin/reward" for "pass_bag", "luck_bag" and "online_bag".
    static EndpointReply CoinReward(EndpointCall& call);
    // "/user/online".
    static EndpointReply Online(EndpointCall& call);
    // "/envelopes/info".
    static EndpointReply CashInfo(EndpointCall& call);
    // "/envelopes/update": opens the cash envelope once.
    static EndpointReply CashOpen(EndpointCall& call);
    // "/envelopes/reward": pays out a full cash envelope as an order.
    static EndpointReply CashClaim(EndpointCall& call);
    // "/incentive/reward": ingots for an advert.
    static EndpointReply Incentive(EndpointCall& call);

    // Whether the member is flagged by the anti-fraud rule at this moment.
    static bool Flagged(const EndpointCall& call);
};

}  // namespace server
