#pragma once
#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"

// Reply of "/ingot/create": the layout of "/game/create".
struct IngotCreateData : ReplyEnvelope<GameCreateData::Data> {};
