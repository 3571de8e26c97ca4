/*
 * Gives EndpointClient a path and a record type and inherits the rest, so its PostWWW sends the
 * common keys alone.
 */
#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"

namespace earning {

// "/envelopes/info": the cash envelope's state.
class EnvelopesInfoPost : public EndpointClient<EnvelopesInfoPost, EnvelopesInfoData> {
  public:
    static constexpr const char* kPath = "/envelopes/info";
};

}  // namespace earning
