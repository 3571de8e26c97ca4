#include "OnlineEarningFramework/Scripts/Post/WechatLoginPost.h"

namespace earning {

void WechatLoginPost::PostWWW(Callback callback) {
    PostRequset* m = Machinery();
    if (!m)
        return;
    // The visitor login carries no token.
    PostRequset::Json body = m->CommonBody(false);
    body["is_visitor"] = 1;
    body["code"] = "0";
    Send(*m, body, std::move(callback));
}

}  // namespace earning
