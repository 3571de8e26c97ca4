#pragma once
#include "OnlineEarningFramework/Scripts/Post/EndpointClient.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatData.h"

namespace vantro {
class VanTroCurrentcyAdSingle;
}  // namespace vantro

namespace earning {

// "/visitor/bindWeChat": ties the visitor account to the player's WeChat account. PostWWW
// builds "app_id" … "model", "smid", "re_register" 0 and "token" (the stored "localToken", or
// empty text when none is stored), starts the native WeChat login and waits for its token
// through the advert facade's listener: each token that arrives sends the body with "code" =
// that token. A login that fails sends nothing. The token and the WeChat code never appear in a
// record or a log.
class VisitorBindWeChatPost : public EndpointClient<VisitorBindWeChatPost, VisitorBindWeChatData> {
  public:
    static constexpr const char* kPath = "/visitor/bindWeChat";

    // `sent`, when given, is told each time the body goes out (after the WeChat login).
    void PostWWW(Callback callback, std::function<void()> sent = nullptr);

    // After the caller's handler: "anas" to analytics; with "data", the member bound in Volcano
    // Engine, the WeChat login reported to ReYun and, for a new account, its registration; then
    // "AFSwitch" and the toast as for every reply.
    static void BindPostCallback(vantro::VanTroCurrentcyAdSingle& bridge, const Record& record);
};

}  // namespace earning
