/*
 * Drives the account side of the reward server: visitor login, WeChat binding, token checks, kept
 * replies, start-up settings, balances and the parsing of reward rules. A login gives a token,
 * later calls carry it, and binding replaces it, so the tests depend on the order login, bind,
 * query. Refusals show in the reply's code and, in most of the checks, in a missing data field.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include "server/ServerFixture.h"

using server::RewardRules;

namespace {

using AccountEndpointsTest = ServerFixture;

TEST_F(AccountEndpointsTest, VisitorLoginMakesOneMemberPerDeviceWithARandomToken) {
    Json body = Body("phone-a");
    body["is_visitor"] = 1;
    body["code"] = "0";
    // The same body goes out twice: the first call creates the member, the second finds it by its
    // device and returns the same id and token.
    Json first = Call("/account/loginWechat", body);
    Json again = Call("/account/loginWechat", body);
    EXPECT_EQ(first["code"], 0);
    EXPECT_TRUE(first["data"]["is_register"]);
    EXPECT_FALSE(again["data"]["is_register"]);
    EXPECT_TRUE(first["data"]["is_visitor"]);
    EXPECT_EQ(first["data"]["member_id"], again["data"]["member_id"]);
    EXPECT_EQ(first["data"]["token"], again["data"]["token"]);
    // 64 lowercase hex digits stand for 32 bytes. regex_match has to cover the whole string, so a
    // longer or shorter token fails.
    EXPECT_TRUE(
        std::regex_match(first["data"]["token"].get<std::string>(), std::regex("[0-9a-f]{64}")));
    EXPECT_NE(Login("phone-b"), first["data"]["token"].get<std::string>());
    EXPECT_TRUE(first["data"].contains("start_data"));
}

TEST_F(AccountEndpointsTest, EveryReplyCarriesTheSixEnvelopeFields) {
    std::string token = Login();
    for (const char* path : {"/app/start", "/game/user/info", "/user/cornucopia"}) {
        Json reply = As(token, path);
        // These are the names on the wire, "aduit" included, so a changed spelling in the server
        // fails here.
        for (const char* key : {"code", "time", "message", "aduit", "common", "data"})
            EXPECT_TRUE(reply.contains(key)) << path << " " << key;
        EXPECT_EQ(reply["common"]["af_switch"], 1) << path;
        EXPECT_TRUE(reply["common"]["anas"].is_array()) << path;
    }
}

TEST_F(AccountEndpointsTest, UnknownOrMissingTokenIsNotLoggedIn) {
    // The login makes sure that a member exists, so the refusals below come from the token and not
    // from an empty database.
    Login();
    for (const std::string token : {"0", "", "feedface"}) {
        Json reply = As(token, "/game/user/info");
        EXPECT_EQ(reply["code"], 1003) << token;
        EXPECT_EQ(reply["message"], "not logged in");
        EXPECT_FALSE(reply.contains("data"));
    }
    // The test sets no token in this body, and here a non-zero code without data is enough.
    Json body = Body();
    Json reply = Call("/user/cornucopia", body);
    EXPECT_NE(reply["code"], 0);
    EXPECT_FALSE(reply.contains("data"));
}

TEST_F(AccountEndpointsTest, BindingSwapsTheTokenAndNamesTheMember) {
    std::string visitor = Login();
    Json body = Body();
    body["re_register"] = 0;
    body["token"] = visitor;
    body["code"] = "wx-code";
    Json bound = Call("/visitor/bindWeChat", body);
    ASSERT_EQ(bound["code"], 0);
    std::string token = bound["data"]["token"];
    EXPECT_NE(token, visitor);
    EXPECT_TRUE(bound["data"]["is_register"]);
    EXPECT_FALSE(bound["data"]["is_visitor"]);
    // Binding ends the visitor's token at once: a client that goes on using it gets 1003, so it
    // must store the token from the binding's reply.
    EXPECT_EQ(As(visitor, "/game/user/info")["code"], 1003);
    Json info = As(token, "/game/user/info");
    // A bound member has type 1, while a visitor has type 0, as the balances test below checks.
    EXPECT_EQ(info["data"]["member_type"], 1);
    EXPECT_EQ(info["data"]["nickname"], bound["data"]["nickname"]);
    EXPECT_EQ(info["data"]["avatar"], bound["data"]["avatar"]);
    EXPECT_TRUE(std::regex_match(info["data"]["avatar"].get<std::string>(),
                                 std::regex(R"(http://127\.0\.0\.1:8600/avatar/[0-9]+\.png)")));
    // Binding again with the new token and the same code finds the member that is already bound,
    // so is_register is false this time.
    body["token"] = token;
    EXPECT_FALSE(Call("/visitor/bindWeChat", body)["data"]["is_register"]);
}

TEST_F(AccountEndpointsTest, AKeptLoginReplyGoesOnlyToTheSameDeviceAndBody) {
    Json victim = Body("victim");
    victim.update({{"is_visitor", 1}, {"code", "0"}});
    Json first = Call("/account/loginWechat", victim, "login-1");
    EXPECT_EQ(Call("/account/loginWechat", victim, "login-1"), first);
    Json thief = Body("thief");
    thief.update({{"is_visitor", 1}, {"code", "0"}});
    Json stolen = Call("/account/loginWechat", thief, "login-1");
    EXPECT_EQ(stolen["code"], 1001);
    EXPECT_EQ(stolen["message"], "X-Request-Id names a request of another caller");
    EXPECT_FALSE(stolen.contains("data"));
    // The first device became member 1, so a login that went through here would have made member
    // 2.
    EXPECT_TRUE(server->Dump(2).is_null()) << "nothing is made for the refused caller";

    // The binding's kept reply holds the new token: a caller with another token gets nothing.
    Json bind = Body("victim");
    bind.update({{"re_register", 0}, {"token", first["data"]["token"]}, {"code", "wx-victim"}});
    Json bound = Call("/visitor/bindWeChat", bind, "bind-1");
    ASSERT_EQ(bound["code"], 0);
    EXPECT_EQ(Call("/visitor/bindWeChat", bind, "bind-1"), bound) << "its own retry";
    bind["token"] = "garbage";
    // Only the token differs from the request that was kept, and that is enough to be refused. The
    // search runs over the whole dumped reply, so the bound token may not appear in the message
    // either.
    Json forged = Call("/visitor/bindWeChat", bind, "bind-1");
    EXPECT_EQ(forged["code"], 1001);
    EXPECT_EQ(forged.dump().find(bound["data"]["token"].get<std::string>()), std::string::npos);
}

TEST_F(AccountEndpointsTest, ABoundMemberLogsInByWeChatNotByItsDeviceId) {
    const std::string visitor = Login("phone");
    Json bind = Body("phone");
    bind.update({{"re_register", 0},
                 {"token", visitor},
                 {"code", "simwx-00112233445566778899aabbccddeeff-01"}});
    const std::string bound = Call("/visitor/bindWeChat", bind)["data"]["token"];

    Json login = Body("phone");
    login.update({{"is_visitor", 1}, {"code", "0"}});
    Json refused = Call("/account/loginWechat", login);
    EXPECT_EQ(refused["code"], 1004);
    EXPECT_EQ(refused["message"], "该账号已绑定微信，请使用微信登录");
    EXPECT_EQ(refused["common"]["af_switch"], 0) << "the game shows the message";
    EXPECT_FALSE(refused.contains("data"));
    // Knowing the device id must not bring out the bound member's token, so the whole reply is
    // searched for it.
    EXPECT_EQ(refused.dump().find(bound), std::string::npos);

    // A reinstall knows no token: the WeChat login names the account with a fresh code.
    bind["token"] = "";
    // Only the ending changes from -01 to -02. The middle part is the same as in the first
    // binding, and the reply names the same member.
    bind["code"] = "simwx-00112233445566778899aabbccddeeff-02";
    Json again = Call("/visitor/bindWeChat", bind);
    ASSERT_EQ(again["code"], 0);
    EXPECT_EQ(again["data"]["member_id"], 1);
    EXPECT_FALSE(again["data"]["is_register"]);
    EXPECT_EQ(As(bound, "/game/user/info")["code"], 1003) << "the earlier token is dead";
    EXPECT_EQ(As(again["data"]["token"], "/game/user/info")["data"]["member_id"], 1);
    // Another WeChat account logs in nobody.
    bind["code"] = "simwx-ffeeddccbbaa99887766554433221100-03";
    EXPECT_EQ(Call("/visitor/bindWeChat", bind)["code"], 1003);
}

TEST_F(AccountEndpointsTest, AppStartGivesTheRulesIntervalsEvenBeforeLogin) {
    RewardRules rules;
    // The values come back as cash_envelope_level_interval, game_wb_interval and
    // other_wb_interval, in this order. They all differ, so a swap would show.
    rules.start = {4, 25, 12};
    Open(rules);
    Json body = Body();
    body["token"] = "0";
    Json extend = Call("/app/start", body)["data"]["extend"];
    EXPECT_EQ(extend["cash_envelope_level_interval"], 4);
    EXPECT_EQ(extend["game_wb_interval"], 25);
    EXPECT_EQ(extend["other_wb_interval"], 12);
}

TEST_F(AccountEndpointsTest, UserInfoGivesTheBalances) {
    std::string token = Login();
    Json reward = Reward(token);
    Json info = As(token, "/game/user/info")["data"];
    // The expected balances are taken from the reward's own reply, so the test holds whatever
    // amount the formula gives.
    EXPECT_EQ(info["coin"], reward["data"]["coin"]);
    EXPECT_EQ(info["ingot"], reward["data"]["total_ingot"]);
    EXPECT_EQ(info["luck_coin"], 0);
    EXPECT_EQ(info["member_type"], 0);
}

TEST_F(AccountEndpointsTest, TheCommittedRulesFileHoldsTheBuiltInDefaults) {
    std::ifstream file(std::string(TAPSTACK_SOURCE_DIR) + "/config/reward_rules.json");
    std::stringstream text;
    text << file.rdbuf();
    // Both sides are written by ToText, so the spacing in the file does not matter. A default
    // changed in the code has to be changed in the file too.
    EXPECT_EQ(RewardRules::FromText(text.str()).ToText(), RewardRules().ToText());
}

TEST_F(AccountEndpointsTest, RulesWithAnUnknownKeyOrABadValueAreRefusedByName) {
    struct Case {
        const char* text;
        const char* error;
    };
    // In order: an unknown key, a value of the wrong type, a number out of range, an empty list
    // and an empty text. The error has to contain the given words, which for the first two are the
    // full path of the key.
    for (const Case& c :
         {Case{R"({"cash": {"shares": 0.2}})", "cash.shares"},
          Case{R"({"cash": {"share": "a lot"}})", "cash.share"},
          Case{R"({"cash": {"share": 2}})", "share in (0, 1]"},
          Case{R"({"withdrawals": {"game_goods": []}})", "at least one"}, Case{"", "empty"}}) {
        try {
            RewardRules::FromText(c.text);
            // Reached only when FromText throws nothing. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // A text that gives a single key is accepted, so a rules file need not list the others.
    EXPECT_EQ(RewardRules::FromText(R"({"online": {"interval": 45}})").online.interval, 45);
}

}  // namespace
