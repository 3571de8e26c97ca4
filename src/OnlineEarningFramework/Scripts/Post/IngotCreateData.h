#pragma once
#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"

namespace earning {

// Reply of "/ingot/create": the layout of "/game/create".
struct IngotCreateData : ReplyEnvelope<GameCreateData::Data> {};

}  // namespace earning
