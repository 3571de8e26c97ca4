#pragma once
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"

// Reply of "/visitor/bindWeChat": the layout of "/account/loginWechat".
struct VisitorBindWeChatData : ReplyEnvelope<WechatLoginData::Data> {};
