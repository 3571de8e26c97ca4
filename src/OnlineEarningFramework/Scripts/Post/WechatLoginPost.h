#pragma once
#include <string>

#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"

namespace earning {

// "/account/loginWechat": the visitor login.
class WechatLoginPost : public EndpointClient<WechatLoginPost, WechatLoginData> {
  public:
    static constexpr const char* kPath = "/account/loginWechat";
    // The reply "code" of a device whose account is bound to WeChat: it logs in by WeChat.
    static constexpr int kBoundToWeChat = 1004;

    void PostWWW(Callback callback);
};

}  // namespace earning
