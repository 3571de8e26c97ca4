/*
 * Checks the account endpoints by posting JSON through ServerFixture: visitor login, binding, app
 * start and user info, along with the reward rules that the server is opened with. Most tests log
 * in for a token, call an endpoint with it and compare fields of the reply. The last two tests
 * call RewardRules directly and need no request.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include "server/ServerFixture.h"

namespace {

using AccountEndpointsTest = ServerFixture;

TEST_F(AccountEndpointsTest, VisitorLoginMakesOneMemberPerDeviceWithARandomToken) {
    Json body = Body("phone-a");
    body["is_visitor"] = 1;
    body["code"] = "0";
    Json first = Call("/account/loginWechat", body);
    // The same device logs in again: it gets the member and token it already has, and is_register
    // tells the two replies apart.
    Json again = Call("/account/loginWechat", body);
    EXPECT_EQ(first["code"], 0);
    EXPECT_TRUE(first["data"]["is_register"]);
    EXPECT_FALSE(again["data"]["is_register"]);
    EXPECT_TRUE(first["data"]["is_visitor"]);
    EXPECT_EQ(first["data"]["member_id"], again["data"]["member_id"]);
    EXPECT_EQ(first["data"]["token"], again["data"]["token"]);
    // regex_match has to cover the whole string, so the token is exactly 64 lower-case hex digits,
    // the length of 32 bytes.
    EXPECT_TRUE(
        std::regex_match(first["data"]["token"].get<std::string>(), std::regex("[0-9a-f]{64}")));
    EXPECT_NE(Login("phone-b"), first["data"]["token"].get<std::string>());
    EXPECT_TRUE(first["data"].contains("start_data"));
}

TEST_F(AccountEndpointsTest, EveryReplyCarriesTheSixEnvelopeFields) {
    std::string token = Login();
    for (const char* path : {"/app/start", "/game/user/info", "/user/cornucopia"}) {
        Json reply = As(token, path);
        // The data field is present because the token is logged in; a refused call comes without
        // it, as the next test shows.
        for (const char* key : {"code", "time", "message", "aduit", "common", "data"})
            EXPECT_TRUE(reply.contains(key)) << path << " " << key;
        EXPECT_EQ(reply["common"]["af_switch"], 1) << path;
        EXPECT_TRUE(reply["common"]["anas"].is_array()) << path;
    }
}

TEST_F(AccountEndpointsTest, UnknownOrMissingTokenIsNotLoggedIn) {
    // A member exists before the bad tokens are tried, so the refusals come from the tokens and
    // not from an empty server.
    Login();
    for (const std::string token : {"0", "", "feedface"}) {
        Json reply = As(token, "/game/user/info");
        EXPECT_EQ(reply["code"], 1003) << token;
        EXPECT_EQ(reply["message"], "not logged in");
        EXPECT_FALSE(reply.contains("data"));
    }
    Json body = Body();
    Json reply = Call("/user/cornucopia", body);
    // This call only has to fail with some non-zero code and no data; 1003 is not demanded here.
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
    // The visitor token stops working once the member is bound, so a client must switch to the
    // token in the reply.
    EXPECT_EQ(As(visitor, "/game/user/info")["code"], 1003);
    Json info = As(token, "/game/user/info");
    // An unbound visitor has member_type 0, as UserInfoGivesTheBalances expects.
    EXPECT_EQ(info["data"]["member_type"], 1);
    EXPECT_EQ(info["data"]["nickname"], bound["data"]["nickname"]);
    EXPECT_EQ(info["data"]["avatar"], bound["data"]["avatar"]);
    EXPECT_TRUE(std::regex_match(info["data"]["avatar"].get<std::string>(),
                                 std::regex(R"(http://127\.0\.0\.1:8600/avatar/[0-9]+\.png)")));
    // Binding a second time with the new token succeeds in giving data but no longer counts as a
    // registration.
    body["token"] = token;
    EXPECT_FALSE(Call("/visitor/bindWeChat", body)["data"]["is_register"]);
}

TEST_F(AccountEndpointsTest, AppStartGivesTheRulesIntervalsEvenBeforeLogin) {
    RewardRules rules;
    // Three different values, so that an interval sent under the wrong key would show.
    rules.start = {4, 25, 12};
    Open(rules);
    Json body = Body();
    // User info refuses this token with 1003; app start has to answer it all the same.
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
    EXPECT_EQ(info["coin"], reward["data"]["coin"]);
    // The reward names the ingot balance total_ingot, whereas its coin field is already the
    // balance.
    EXPECT_EQ(info["ingot"], reward["data"]["total_ingot"]);
    EXPECT_EQ(info["luck_coin"], 0);
    EXPECT_EQ(info["member_type"], 0);
}

TEST_F(AccountEndpointsTest, TheCommittedRulesFileHoldsTheBuiltInDefaults) {
    std::ifstream file(std::string(TAPSTACK_SOURCE_DIR) + "/config/reward_rules.json");
    std::stringstream text;
    // If the file cannot be opened the text stays empty, and FromText refuses an empty text, so a
    // missing file fails the test.
    text << file.rdbuf();
    // Both sides go through ToText, so layout in the file does not matter, only the values. A
    // default changed in the code has to be changed in the file too.
    EXPECT_EQ(RewardRules::FromText(text.str()).ToText(), RewardRules().ToText());
}

TEST_F(AccountEndpointsTest, RulesWithAnUnknownKeyOrABadValueAreRefusedByName) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An unknown or mistyped key is named by its full path, such as cash.shares; a value out of
    // range is answered with the allowed range. The share of 2 lies above the upper end of (0, 1].
    for (const Case& c :
         {Case{R"({"cash": {"shares": 0.2}})", "cash.shares"},
          Case{R"({"cash": {"share": "a lot"}})", "cash.share"},
          Case{R"({"cash": {"share": 2}})", "share in (0, 1]"},
          Case{R"({"withdrawals": {"game_goods": []}})", "at least one"}, Case{"", "empty"}}) {
        try {
            RewardRules::FromText(c.text);
            // Reached only when FromText accepts the text, which is the failure being looked for.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // A text may give just one key; the sections it leaves out are no error.
    EXPECT_EQ(RewardRules::FromText(R"({"online": {"interval": 45}})").online.interval, 45);
}

}  // namespace
