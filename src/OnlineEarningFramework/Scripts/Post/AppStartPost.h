#pragma once
#include "OnlineEarningFramework/Scripts/Post/AppStartData.h"
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"

namespace earning {

// "/app/start": the server-controlled settings. Its body is the common keys with "token".
class AppStartPost : public EndpointClient<AppStartPost, AppStartData> {
  public:
    static constexpr const char* kPath = "/app/start";

    // The common steps, then, whatever "af_switch" is, the three intervals of "extend" stored
    // ("cash_envelope_level_interval", "game_wb_interval", "other_wb_interval") and the
    // marquee switched to its in-game interval. Without "data" or "extend" nothing is stored;
    // an interval that is missing or not above 0 keeps its stored value.
    static void PostCallback(const Record& record);
};

}  // namespace earning
