/*
 * Describes the data block of the login reply as plain structs whose Fields templates pass each
 * key with its member to a visitor. A new member therefore needs a line in Fields as well, or
 * visitors will not see it. VisitorBindWeChatData reuses Data, so a change here alters both
 * replies.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"
#include "OnlineEarningFramework/Scripts/Post/StartSettings.h"

namespace earning {

namespace WechatLoginRecord {
struct Data {
    struct LoginExtend {
        std::string key;

        template <class V>
        void Fields(V& v) {
            v("key", key);
        }
    };
    using Start_data = StartSettings<LoginExtend>;

    int member_id = 0;
    std::string nickname;
    std::string avatar;
    int barrel = 0;
    std::string token;
    bool is_register = false;
    bool is_visitor = false;
    // Empty until filled, which keeps absent settings distinct from settings that hold default
    // values.
    std::optional<Start_data> start_data;

    template <class V>
    void Fields(V& v) {
        v("member_id", member_id);
        v("nickname", nickname);
        v("avatar", avatar);
        v("barrel", barrel);
        v("token", token);
        v("is_register", is_register);
        v("is_visitor", is_visitor);
        v("start_data", start_data);
    }
};
}  // namespace WechatLoginRecord

// Reply of "/account/loginWechat" (visitor login); "/visitor/bindWeChat" shares its layout.
struct WechatLoginData : ReplyEnvelope<WechatLoginRecord::Data> {};

}  // namespace earning
