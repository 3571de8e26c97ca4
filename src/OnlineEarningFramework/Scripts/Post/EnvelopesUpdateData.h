#pragma once
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"

// Reply of "/envelopes/update": the layout of "/envelopes/info".
struct EnvelopesUpdateData : ReplyEnvelope<EnvelopesInfoData::Data> {};
