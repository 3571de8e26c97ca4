/*
 * Pins the exact JSON bodies that the Post singletons send. The tests call PostWWW, let the app
 * run until idle and then read the requests recorded by the fixture's server, comparing bodies as
 * plain strings so that key order and number or text types count. Binding a WeChat account takes
 * two stages: PostWWW starts a WeChat login, and the request leaves only once the receiveWXToken
 * message has brought a code. The login token comes from the "localToken" preference, so its value
 * has to be settled before a body is built.
 */
#include <functional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/AppStartPost.h"
#include "OnlineEarningFramework/Scripts/Post/CoinRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/IncentiveRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotOrdersPost.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "OnlineEarningFramework/Scripts/Post/UserOnlinePost.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatPost.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginPost.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowPost.h"
#include "PostFixture.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "engine/Prefs.h"

using earning::AppStartPost;
using earning::CoinRewardPost;
using earning::EnvelopesInfoPost;
using earning::EnvelopesRewardPost;
using earning::EnvelopesUpdatePost;
using earning::GameCreatePost;
using earning::GameGoodsPost;
using earning::GameOrdersPost;
using earning::GameUserInfoPost;
using earning::IncentiveRewardPost;
using earning::IngotCreatePost;
using earning::IngotGoodsPost;
using earning::IngotOrdersPost;
using earning::UserCornucopiaPost;
using earning::UserOnlinePost;
using earning::VisitorBindWeChatPost;
using earning::WechatLoginPost;
using earning::WithdrawLargeMountShowPost;
using engine::Prefs;
using vantro::SdkMessages;
using vantro::VanTroCurrentcyAdSingle;

namespace {

// Builds the expected start of a body. Both helpers leave the JSON object open, so a test has to
// append the remaining keys and the closing brace.
class RequestBodiesTest : public PostFixture {
  protected:
    // The identity keys every body starts with, up to "smid" included.
    std::string Identity() const {
        // The smid is asked from the SDK wrapper on each call, while the other values are literals
        // that have to match what the app reports during the test.
        return R"({"app_id":38,"version":123,"version_name":"1.2.3","device_id":"dev-42",)"
               R"("model":"Pixel 7","smid":")" +
               VanTroCurrentcyAdSingle().getSMID() + "\"";
    }
    // Matches only while "localToken" is stored as tok-1; with nothing stored the token key holds
    // other text.
    std::string Common() const { return Identity() + R"(,"token":"tok-1")"; }
};

// Every endpoint's body, byte for byte: keys in order and JSON types exact.
TEST_F(RequestBodiesTest, EveryEndpointSendsItsBodyInOrder) {
    // Has to come before the first send, because the bodies in the table carry this value.
    Prefs::SetString("localToken", "tok-1");
    struct Case {
        const char* path;
        std::function<void()> send;
        std::string tail;  // what follows the common keys
        // Turned off for the login entry alone, whose body goes from smid straight to is_visitor
        // without a token key.
        bool withToken = true;
    };
    // Each tail closes the object, so an endpoint that adds no keys has just "}". The arguments of
    // PostWWW show up in the tail: "pass_bag", 12 and 1 become event_id, ad_value and ad_type. The
    // incentive's category is not an argument and is expected as "ingot". The login code "0" is
    // quoted text, while goods_id is a bare number.
    const Case cases[] = {
        {"/account/loginWechat", [] { WechatLoginPost::instance->PostWWW(nullptr); },
         R"(,"is_visitor":1,"code":"0"})", false},
        {"/app/start", [] { AppStartPost::instance->PostWWW(nullptr); }, "}"},
        {"/envelopes/info", [] { EnvelopesInfoPost::instance->PostWWW(nullptr); }, "}"},
        {"/envelopes/update", [] { EnvelopesUpdatePost::instance->PostWWW(nullptr); }, "}"},
        {"/envelopes/reward", [] { EnvelopesRewardPost::instance->PostWWW(nullptr); }, "}"},
        {"/coin/reward", [] { CoinRewardPost::instance->PostWWW(nullptr, "pass_bag", 12, 1); },
         R"(,"event_id":"pass_bag","ad_value":12,"ad_type":1})"},
        {"/incentive/reward", [] { IncentiveRewardPost::instance->PostWWW(nullptr, 30, 5); },
         R"(,"category":"ingot","ad_value":30,"id":5})"},
        {"/game/user/info", [] { GameUserInfoPost::instance->PostWWW(nullptr); }, "}"},
        {"/user/cornucopia", [] { UserCornucopiaPost::instance->PostWWW(nullptr); }, "}"},
        {"/user/online", [] { UserOnlinePost::instance->PostWWW(nullptr); }, "}"},
        {"/game/goods", [] { GameGoodsPost::instance->PostWWW(nullptr); }, "}"},
        {"/game/orders", [] { GameOrdersPost::instance->PostWWW(nullptr); }, "}"},
        {"/game/create", [] { GameCreatePost::instance->PostWWW(nullptr, 3); },
         R"(,"goods_id":3})"},
        {"/ingot/goods", [] { IngotGoodsPost::instance->PostWWW(nullptr); }, "}"},
        {"/ingot/orders", [] { IngotOrdersPost::instance->PostWWW(nullptr); }, "}"},
        {"/ingot/create", [] { IngotCreatePost::instance->PostWWW(nullptr, 9); },
         R"(,"goods_id":9})"},
        {"/withdraw/largeMountShow", [] { WithdrawLargeMountShowPost::instance->PostWWW(nullptr); },
         "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        c.send();
        RunUntilIdle();
        auto got = server.RequestsTo(c.path);
        // An assertion and not an expectation, because the next lines read got[0].
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].body, (c.withToken ? Common() : Identity()) + c.tail);
        EXPECT_EQ(got[0].contentType, "application/json");
    }

    // The binding: its own order, sent once the WeChat token arrives.
    VisitorBindWeChatPost::instance->PostWWW(nullptr);
    app->Step();
    // Pressing alone sends nothing, even after a step; the request waits for the code from WeChat.
    EXPECT_TRUE(server.RequestsTo("/visitor/bindWeChat").empty());
    SdkMessages::Send("receiveWXToken", "wx-code-1");
    app->Step();
    RunUntilIdle();
    auto bind = server.RequestsTo("/visitor/bindWeChat");
    ASSERT_EQ(bind.size(), 1u);
    // Here re_register stands between smid and token, so Common() cannot be used for this body.
    EXPECT_EQ(bind[0].body, Identity() + R"(,"re_register":0,"token":"tok-1","code":"wx-code-1"})");
    // The table's 17 requests and the binding make 18, so no press caused a second request to any
    // endpoint.
    EXPECT_EQ(server.Requests().size(), 18u);
}

// Depends on no "localToken" being stored. The two endpoints then differ: the ordinary body
// carries the text "0" as its token, the binding an empty text.
TEST_F(RequestBodiesTest, BeforeAnyLoginTheTokenIsZeroAndTheBindingSendsEmptyText) {
    GameUserInfoPost::instance->PostWWW(nullptr);
    VisitorBindWeChatPost::instance->PostWWW(nullptr);
    SdkMessages::Send("receiveWXToken", "c");
    app->Step();
    RunUntilIdle();
    // Common() begins with Identity(), so this cut drops the tok-1 part and leaves the identity
    // keys alone.
    EXPECT_EQ(server.RequestsTo("/game/user/info").at(0).body,
              Common().substr(0, Identity().size()) + R"(,"token":"0"})");
    EXPECT_EQ(server.RequestsTo("/visitor/bindWeChat").at(0).body,
              Identity() + R"(,"re_register":0,"token":"","code":"c"})");
}

// Two presses followed by two messages must give exactly two requests, one with each code. A
// request per press and message pair would give four, and reading a shared code late could send
// "second" twice.
TEST_F(RequestBodiesTest, TheBindingSendsOncePerDeliveredTokenWithTheNewestCode) {
    VisitorBindWeChatPost::instance->PostWWW(nullptr);
    VisitorBindWeChatPost::instance->PostWWW(nullptr);
    SdkMessages::Send("receiveWXToken", "first");
    SdkMessages::Send("receiveWXToken", "second");
    app->Step();
    RunUntilIdle();
    auto bind = server.RequestsTo("/visitor/bindWeChat");
    ASSERT_EQ(bind.size(), 2u);
    std::vector<std::string> codes;
    for (const auto& r : bind)
        codes.push_back(nlohmann::json::parse(r.body)["code"]);
    // Sorted because the order in which the two requests arrive is not part of what is checked.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"first", "second"}));
}

// A denied login must end the pending press: it sends nothing itself and does not block the next
// one.
TEST_F(RequestBodiesTest, ABindingWhoseWeChatLoginFailsSendsNothing) {
    VisitorBindWeChatPost::instance->PostWWW(nullptr);
    EXPECT_TRUE(sdk->WeChatLoginPending());
    EXPECT_TRUE(sdk->Deny());
    // Gives a late request the chance to appear before the server is found empty.
    app->RunFor(1);
    EXPECT_TRUE(server.Requests().empty());
    // A new press starts a new WeChat login.
    VisitorBindWeChatPost::instance->PostWWW(nullptr);
    EXPECT_TRUE(sdk->WeChatLoginPending());
    // No message is sent by hand here; allowing the login in the simulated SDK has to lead to the
    // code by itself.
    EXPECT_TRUE(sdk->Allow());
    app->Step();
    RunUntilIdle();
    // Exactly one request shows that the denied press was not sent along with the allowed one.
    EXPECT_EQ(server.RequestsTo("/visitor/bindWeChat").size(), 1u);
}

}  // namespace
