#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowData.h"

namespace earning {

// "/withdraw/largeMountShow": recent large withdrawals for the marquee.
class WithdrawLargeMountShowPost
    : public EndpointClient<WithdrawLargeMountShowPost, WithdrawLargeMountShowData> {
  public:
    static constexpr const char* kPath = "/withdraw/largeMountShow";
};

}  // namespace earning
