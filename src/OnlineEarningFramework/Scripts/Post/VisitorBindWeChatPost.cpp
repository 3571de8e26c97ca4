/*
 * Sends the WeChat bind request in two stages and reports on its reply. PostWWW prepares the body
 * and registers a listener for the login code; the listener adds the code and sends, and
 * BindPostCallback then handles the reply. One bridge object, held by shared pointer in both
 * lambdas, serves the "smid" value, the native login and the reply reports.
 */
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatPost.h"

#include <memory>

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "Vantro/Scripts/VolcanicEngineManager.h"
#include "engine/Prefs.h"

using vantro::VantroAdManager;
using vantro::VanTroCurrentcyAdSingle;
using vantro::VolcanicEngineManager;

namespace earning {

namespace {
constexpr const char* kWeChatLogin = "1";
}

void VisitorBindWeChatPost::PostWWW(Callback callback, std::function<void()> sent) {
    PostRequset* m = Machinery();
    if (!m)
        return;
    // The bridge of this request also carries the reports of its reply.
    auto bridge = std::make_shared<VanTroCurrentcyAdSingle>();
    PostRequset::Json body = PostRequset::Json::object();
    m->AddIdentity(body);
    body["smid"] = bridge->getSMID();
    body["re_register"] = 0;
    bridge->loginWX();
    body["token"] = engine::Prefs::GetString(PostRequset::kTokenKey, "");
    // The body and the bridge are captured by value and so outlive PostWWW. The machinery is
    // looked up again instead, since it may be gone by the time a code arrives.
    VantroAdManager::GetReceiveWXToken([body, bridge, callback, sent](const std::string& code) {
        PostRequset* machinery = Machinery();
        if (!machinery)
            return;
        // Each code goes into a fresh copy, so the captured body stays as prepared for the next
        // one.
        PostRequset::Json full = body;
        full["code"] = code;
        Send(*machinery, full, callback,
             [bridge](const Record& record) { BindPostCallback(*bridge, record); },
             {"token", "code"});
        if (sent)
            sent();
    });
}

void VisitorBindWeChatPost::BindPostCallback(VanTroCurrentcyAdSingle& bridge,
                                             const Record& record) {
    if (record.common && !record.common->anas.is_null())
        VolcanicEngineManager::ReportEventMap(record.common->anas);
    // Without data there is no member to report, yet the "AFSwitch" step below still runs when
    // common is present.
    if (record.data) {
        const std::string member = std::to_string(record.data->member_id);
        bridge.finderAppLog(member);
        bridge.reyunSetLoginSuccessBusiness(member, kWeChatLogin);
        if (record.data->is_register)
            bridge.reyunSetRegisterWithAccountID(member, kWeChatLogin);
    }
    if (record.common)
        PostRequset::StoreAFSwitch(*record.common, record.message);
}

}  // namespace earning
