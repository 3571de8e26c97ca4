#pragma once
#include <string>

#include "server/EndpointCall.h"

namespace server {

// Accounts and settings: the visitor login, the WeChat binding, the member's balances and the
// app-start settings.
class AccountEndpoints {
  public:
    // "/account/loginWechat": the member of the device, made on its first login, with a token
    // drawn from the system's cryptographic generator. A member bound to WeChat is not handed
    // out for its device id alone: refused with kBoundToWeChat, it logs in by WeChat.
    static EndpointReply Login(EndpointCall& call);
    // "/visitor/bindWeChat": for the member of the token, a fresh token, and a nickname and
    // avatar on the first binding, which also ties the WeChat account of "code" to it (unless
    // another member has it). Without a member's token it is the WeChat login: the member
    // bound to that WeChat account gets a fresh token; anyone else is not logged in.
    static EndpointReply BindWeChat(EndpointCall& call);
    // The WeChat account a login code stands for. Here, without WeChat to ask, the simulated
    // SDK's codes "simwx-ACCOUNT-NONCE" name ACCOUNT, and any other code is an account itself.
    static std::string WeChatAccount(const std::string& code);
    // "/game/user/info".
    static EndpointReply UserInfo(EndpointCall& call);
    // "/app/start": the server-controlled settings (no member needed).
    static EndpointReply AppStart(EndpointCall& call);

    // 32 random bytes as hex text.
    static std::string NewToken();
};

}  // namespace server
