#pragma once
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"

namespace earning {

// Reply of "/visitor/bindWeChat": the layout of "/account/loginWechat".
struct VisitorBindWeChatData : ReplyEnvelope<WechatLoginData::Data> {};

}  // namespace earning
