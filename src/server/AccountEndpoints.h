#pragma once
#include <string>

#include "server/EndpointCall.h"

// Accounts and settings: the visitor login, the WeChat binding, the member's balances and the
// app-start settings.
class AccountEndpoints {
  public:
    // "/account/loginWechat": the member of the device, made on its first login, with a token
    // drawn from the system's cryptographic generator.
    static EndpointReply Login(EndpointCall& call);
    // "/visitor/bindWeChat": a fresh token for the member, and a nickname and avatar.
    static EndpointReply BindWeChat(EndpointCall& call);
    // "/game/user/info".
    static EndpointReply UserInfo(EndpointCall& call);
    // "/app/start": the server-controlled settings (no member needed).
    static EndpointReply AppStart(EndpointCall& call);

    // 32 random bytes as hex text.
    static std::string NewToken();
};
