#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdateData.h"

namespace earning {

// "/envelopes/update": the cash envelope's state as the withdrawal view opens.
class EnvelopesUpdatePost : public EndpointClient<EnvelopesUpdatePost, EnvelopesUpdateData> {
  public:
    static constexpr const char* kPath = "/envelopes/update";
};

}  // namespace earning
