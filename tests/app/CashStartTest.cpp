#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/LevelDriverRun.h"
#include "support/LocalServer.h"

using app::ScriptDriver;
using earning::RewardServerSettings;

using Json = ScriptDriver::Json;

namespace {

// The paths of the requests sent, in order, from the driver's event records.
std::vector<std::string> SentPaths(const Json& events) {
    std::vector<std::string> paths;
    for (const auto& e : events)
        if (e.contains("request") && !e.contains("retry"))
            paths.push_back(e["request"]);
    return paths;
}

std::string TokenOf(const LocalServer::Received& request) {
    return nlohmann::json::parse(request.body).value("token", "<none>");
}

struct CashRun {
    LocalServer server;
    LevelDriverRun run{LevelDriverRun::LastMoveLevel(2), {"--server", server.BaseUrl()}};
    ~CashRun() { RewardServerSettings::Reload(); }
    Json Net() { return run.Run("net 10"); }
};

}  // namespace

// On a first run the scene start logs the visitor in; the reply's token is stored and carried
// by the next request, which is the cornucopia request of the login reply.
TEST(CashStart, TheVisitorLoginStoresTheTokenThatLaterRequestsCarry) {
    struct Case {
        const char* data;
        int loggedIn;
        const char* carried;
    };
    const Case cases[] = {{R"({"token":"tok-1","member_id":7})", 1, "tok-1"},
                          {R"({"token":"0","member_id":7})", 0, "0"},
                          {R"({"member_id":7})", 0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        CashRun cash;
        cash.server.Queue("/account/loginWechat",
                          LocalServer::Json(std::string(R"({"code":0,"data":)") + c.data + "}"));
        cash.run.Run("level 1");
        cash.Net();
        cash.run.Run("advance 0.1");
        cash.Net();
        const auto logins = cash.server.RequestsTo("/account/loginWechat");
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(TokenOf(logins[0]), "<none>");
        const auto cornucopia = cash.server.RequestsTo("/user/cornucopia");
        ASSERT_EQ(cornucopia.size(), 1u) << "asked by the login reply, not by the start";
        EXPECT_EQ(TokenOf(cornucopia[0]), c.carried);
        EXPECT_EQ(cash.run.Run("prefs")["prefs"]["isLoginedWhenisVisitor"], c.loggedIn);
        EXPECT_EQ(cash.server.RequestsTo("/game/user/info").size(), 0u);
    }
}

// A device whose account is bound to WeChat is refused the visitor login: the game offers the
// WeChat login instead, and its reply's token is kept as a binding's.
TEST(CashStart, ABoundDeviceIsOfferedTheWeChatLogin) {
    CashRun cash;
    cash.server.Queue(
        "/account/loginWechat",
        LocalServer::Json(R"({"code":1004,"message":"该账号已绑定微信，请使用微信登录",)"
                          R"("common":{"af_switch":0,"anas":[]}})"));
    cash.server.Queue("/visitor/bindWeChat",
                      LocalServer::Json(R"({"code":0,"data":{"token":"wx-token","member_id":7,)"
                                        R"("nickname":"李雪","avatar":""}})"));
    cash.run.Run("level 1");
    cash.Net();
    cash.run.Run("advance 0.1");
    EXPECT_EQ(cash.run.Run("state")["wechatLoginPending"], true);
    EXPECT_EQ(cash.server.RequestsTo("/user/cornucopia").size(), 0u);
    cash.run.Run("wechat allow");
    cash.Net();
    cash.run.Run("advance 0.1");
    const auto binds = cash.server.RequestsTo("/visitor/bindWeChat");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(TokenOf(binds[0]), "") << "a device that never logged in has no token";
    const Json prefs = cash.run.Run("prefs")["prefs"];
    EXPECT_TRUE(prefs.contains("localToken")) << "stored (the driver shows it hidden)";
    EXPECT_EQ(prefs["BindWeChat"], 1);
    EXPECT_EQ(prefs["isLoginedWhenisVisitor"], 1);
}

// Once the guide is done, the start asks for the cornucopia state, the balances and the app
// settings in that order, then for the online and cash envelopes' state; the balances reply
// replaces the stored balances (cash = luck_coin × 100), and a reply that failed or has no data
// keeps them; the server's message is no toast of its own for a player in good standing.
TEST(CashStart, TheBalancesReplyReplacesTheBalancesOnlyWhenItSucceeded) {
    struct Case {
        const char* reply;
        Json balances;
        const char* toast;
    };
    const Json before = {{"hongbao", 100}, {"ingot", 2}, {"cash", 300.0}};
    const Case cases[] = {
        {R"({"code":0,"data":{"coin":5000,"ingot":7,"luck_coin":30}})",
         {{"hongbao", 5000}, {"ingot", 7}, {"cash", 3000.0}},
         nullptr},
        {R"({"code":1,"message":"服务器维护中","common":{"af_switch":1}})", before, nullptr},
        {R"({"code":1,"message":"服务器维护中","common":{"af_switch":0}})", before, "服务器维护中"},
        {R"({"code":0,"data":{"coin":-50000,"ingot":7,"luck_coin":30}})", before, nullptr},
        {R"({"code":0,"message":""})", before, nullptr},
        {R"({"code":500,"message":"busy","data":{"coin":0,"ingot":0,"luck_coin":0}})", before,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        CashRun cash;
        cash.run.Run("set-pref isLoginedWhenisVisitor int 1");
        cash.run.Run("set-pref isHongbaoGuideFinish int 1");
        cash.server.Queue(
            "/game/user/info",
            LocalServer::Json(R"({"code":0,"data":{"coin":100,"ingot":2,"luck_coin":3}})"));
        cash.run.Run("level 1");
        cash.Net();
        EXPECT_EQ(SentPaths(cash.run.Events()),
                  (std::vector<std::string>{"/user/cornucopia", "/game/user/info", "/app/start",
                                            "/user/online", "/envelopes/info"}));
        EXPECT_EQ(cash.run.Run("state")["balances"], before);
        cash.server.Queue("/game/user/info", LocalServer::Json(c.reply));
        cash.run.Run("level 1");
        cash.Net();
        EXPECT_EQ(cash.run.Run("state")["balances"], c.balances);
        bool toasted = false;
        for (const auto& e : cash.run.Events())
            toasted |= c.toast && e.value("toast", "") == c.toast;
        EXPECT_EQ(toasted, c.toast != nullptr);
    }
}
