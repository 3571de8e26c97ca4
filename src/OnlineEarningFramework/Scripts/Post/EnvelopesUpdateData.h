#pragma once
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"

namespace earning {

// Reply of "/envelopes/update": the layout of "/envelopes/info".
struct EnvelopesUpdateData : ReplyEnvelope<EnvelopesInfoData::Data> {};

}  // namespace earning
