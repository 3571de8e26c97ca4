/*
 * Answers account requests by finding or creating a member in the store and writing the result as
 * a record. Login goes by device id; BindWeChat takes the call's member or else looks one up by
 * WeChat account. On success both leave the member in `call.member` and build their reply with
 * LoginData. Refusals return before anything is stored.
 */
#include "server/AccountEndpoints.h"

#include <openssl/rand.h>

#include <regex>
#include <stdexcept>

#include "OnlineEarningFramework/Scripts/Post/AppStartData.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/RecordWriter.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"

using earning::RecordWriter;
using earning::StartSettings;

namespace server {

namespace {

constexpr const char* kUseWeChat = "该账号已绑定微信，请使用微信登录";

// A template because the login and app-start settings differ in their `Extend` type; each caller
// sets `extend` itself.
template <class Extend>
void FillStartSettings(StartSettings<Extend>& s) {
    s.newer_reward = 0;
    s.bottom_nav = std::vector<std::string>{"game", "withdraw"};
    s.default_nav = "game";
    s.game = typename StartSettings<Extend>::Game{};
    s.n_config = typename StartSettings<Extend>::N_config{};
    s.newer_tip = "完成关卡即可领取红包";
    s.c_desc = "红包币可提现至微信零钱";
    s.tips = "";
}

earning::WechatLoginRecord::Data LoginData(const EndpointCall& call, const RewardStore::Member& m,
                                           bool isRegister, bool isVisitor) {
    earning::WechatLoginRecord::Data d;
    d.member_id = static_cast<int>(m.id);
    d.nickname = m.nickname;
    d.avatar = call.AvatarUrl(m.avatar);
    d.token = m.token;
    d.is_register = isRegister;
    d.is_visitor = isVisitor;
    earning::WechatLoginRecord::Data::Start_data start;
    FillStartSettings(start);
    start.extend = earning::WechatLoginRecord::Data::LoginExtend{};
    d.start_data = std::move(start);
    return d;
}

}  // namespace

std::string AccountEndpoints::NewToken() {
    unsigned char bytes[32];
    // A failed draw throws, because the buffer would otherwise hold no random bytes to build a
    // token from.
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("the system's random generator failed");
    static const char* hex = "0123456789abcdef";
    std::string token;
    // Writes the high half of each byte first, so 0x3f becomes "3f" and 32 bytes give 64
    // characters.
    for (unsigned char b : bytes) {
        token += hex[b >> 4];
        token += hex[b & 15];
    }
    return token;
}

EndpointReply AccountEndpoints::Login(EndpointCall& call) {
    const std::string device = call.Text("device_id");
    if (device.empty())
        return EndpointReply::Refuse(ReplyCode::kMalformed, "\"device_id\" must not be empty");
    if (auto existing = call.store.MemberByDevice(device)) {
        if (existing->bound)
            return EndpointReply::Refuse(
                ReplyCode::kBoundToWeChat,
                call.Say(kUseWeChat, "This account is bound to WeChat, log in with WeChat"));
        // A returning visitor gets the stored token back; no new one is drawn here.
        call.member = existing;
        return EndpointReply::Ok(RecordWriter::Write(LoginData(call, *existing, false, true)));
    }
    RewardStore::Member m;
    m.device_id = device;
    m.token = NewToken();
    m.avatar = call.RandomAvatar();
    m.created_at = call.now;
    m.first_day = call.day;
    m = call.store.AddMember(m);
    // Has to follow AddMember, since the number in the name is the id of the member it returns.
    m.nickname = "游客" + std::to_string(m.id);
    call.member = m;
    return EndpointReply::Ok(RecordWriter::Write(LoginData(call, m, true, true)));
}

std::string AccountEndpoints::WeChatAccount(const std::string& code) {
    // Matches lower-case hex only: "simwx-0123456789abcdef-7" yields "0123456789abcdef". An
    // account part shorter than 16 digits does not match, and the whole code is returned.
    static const std::regex simulated("simwx-([0-9a-f]{16,64})-[0-9a-f]+");
    std::smatch m;
    if (std::regex_match(code, m, simulated))
        return m[1];
    return code;
}

EndpointReply AccountEndpoints::BindWeChat(EndpointCall& call) {
    const std::string account = WeChatAccount(call.Text("code"));
    if (!call.member) {
        call.member = call.store.MemberByWeChat(account);
        if (!call.member)
            return EndpointReply::Refuse(ReplyCode::kNotLoggedIn, "not logged in");
    }
    RewardStore::Member& m = *call.member;
    // Read before `bound` is set below, because the reply reports it as `is_register`.
    const bool first = m.bound == 0;
    m.token = NewToken();
    if (first) {
        m.bound = 1;
        m.nickname = call.RandomNickname();
        m.avatar = call.RandomAvatar();
        // If another member already has the account, this one still becomes bound, but its
        // `wechat` is left as it was.
        if (!call.store.MemberByWeChat(account))
            m.wechat = account;
    }
    // Saved once all changes are made and before the reply, which hands out the new token.
    call.store.SaveCredentials(m);
    return EndpointReply::Ok(RecordWriter::Write(LoginData(call, m, first, false)));
}

EndpointReply AccountEndpoints::UserInfo(EndpointCall& call) {
    // Needs `call.member` to be set, as it is dereferenced without a check.
    const RewardStore::Member& m = *call.member;
    earning::GameUserInfoRecord::Data d;
    d.coin = static_cast<int>(m.coin);
    d.ingot = static_cast<int>(m.ingot);
    // The game multiplies this by 100: the cash-envelope balance in 1/100 元.
    d.luck_coin = static_cast<int>(m.cash / 100);
    d.nickname = m.nickname;
    d.avatar = call.AvatarUrl(m.avatar);
    d.member_id = static_cast<int>(m.id);
    d.member_type = m.bound;
    return EndpointReply::Ok(RecordWriter::Write(d));
}

EndpointReply AccountEndpoints::AppStart(EndpointCall& call) {
    earning::AppStartRecord::Data d;
    FillStartSettings(d);
    // Sends the start settings from the call's rules, where LoginData sends a default-made
    // `extend`.
    d.extend = call.rules.start;
    return EndpointReply::Ok(RecordWriter::Write(d));
}

}  // namespace server
