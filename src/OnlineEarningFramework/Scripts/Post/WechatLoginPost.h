/*
 * Gives the client its path and a PostWWW that takes only a callback, as the body is fixed.
 */
#pragma once
#include <string>

#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"

// "/account/loginWechat": the visitor login.
class WechatLoginPost : public EndpointClient<WechatLoginPost, WechatLoginData> {
  public:
    static constexpr const char* kPath = "/account/loginWechat";

    void PostWWW(Callback callback);
};
