/*
 * Sends request bodies that are each spoiled in one way straight to the server's Handle and checks
 * the error code, the message and that the database stays the same. A case names a path and a
 * function that turns that path's well-formed body into the text to send. The well-formed bodies
 * are built once, after a login, a bind and one good reward have put rows in the database. A text
 * copy of the tables taken before the cases is compared with one taken after them.
 */
#include "server/ServerFixture.h"
#include "server/SqlDatabase.h"

using server::SqlDatabase;

namespace {

class MalformedBodyTest : public ServerFixture {
  protected:
    // Every row of every table, as text.
    std::string Contents() {
        // Opens the file a second time, beside the server's own connection, so it sees what the
        // server has committed.
        SqlDatabase db(scratch.File("reward.db"));
        std::string all;
        // "replies" is among the tables, so a refused request that left a stored reply under its
        // request id would show up as a difference too. The query sets no order; the comparison
        // relies on unchanged tables giving their rows in the same order.
        for (const char* table : {"members", "credits", "orders", "counters", "replies"})
            for (auto& row : db.Query(std::string("SELECT * FROM ") + table)) {
                all += table;
                // Whole numbers are written in decimal and other columns from their text, each
                // after a "|", so that neighbouring values do not run together.
                for (auto& c : row.columns)
                    all +=
                        "|" + (c.type == SqlDatabase::Value::Type::Int ? std::to_string(c.i) : c.s);
                all += "\n";
            }
        return all;
    }
};

// The body is a function because the login token is known only at run time. It takes the JSON by
// value, so spoiling it leaves the shared well-formed body intact for the next case.
struct Case {
    const char* path;
    std::function<std::string(nlohmann::json)> body;  // from a well-formed body
    int code;
    const char* message;
};

// Replaces the key, or adds it when absent. The lambda keeps only the pointer `key`, which must
// outlive it; string literals do.
std::function<std::string(nlohmann::json)> Set(const char* key, nlohmann::json value) {
    return [key, value](nlohmann::json b) {
        b[key] = value;
        return b.dump();
    };
}
std::function<std::string(nlohmann::json)> Drop(const char* key) {
    return [key](nlohmann::json b) {
        b.erase(key);
        return b.dump();
    };
}
// Ignores the well-formed body, for texts that are not JSON or not an object.
std::function<std::string(nlohmann::json)> Text(const char* text) {
    return [text](nlohmann::json) { return std::string(text); };
}

TEST_F(MalformedBodyTest, EachGivesItsErrorAndLeavesTheDatabaseAsItWas) {
    std::string token = Bind(Login());
    // Without this credit the comparison at the end would say less about the tables a reward
    // writes to.
    ASSERT_EQ(Reward(token)["code"], 0);
    // One thing is wrong per case, so the expected message does not depend on which check runs
    // first. Code 1002 is for another game's app_id, 1003 for an unknown token and 1001 for the
    // rest. Types are strict: "38" and 12.9 are refused, not converted. 1LL << 40 is whole and
    // positive but needs more than 32 bits, and 70000 characters exceed 64 KiB (65536 bytes).
    const std::vector<Case> cases = {
        {"/coin/reward", Text("{\"app_id\": 38,"), 1001, "the body is not JSON"},
        {"/coin/reward", Text(""), 1001, "the body is not JSON"},
        {"/coin/reward", Text("[1, 2]"), 1001, "the body must be a JSON object"},
        {"/coin/reward", Text("\"text\""), 1001, "the body must be a JSON object"},
        {"/coin/reward", Drop("app_id"), 1001, "\"app_id\" is missing"},
        {"/coin/reward", Set("app_id", "38"), 1001, "\"app_id\" must be a whole number"},
        {"/coin/reward", Set("app_id", 37), 1002, "\"app_id\" 37 is not this game's (38)"},
        {"/coin/reward", Set("version", 1.5), 1001, "\"version\" must be a whole number"},
        {"/coin/reward", Set("device_id", nullptr), 1001, "\"device_id\" must be a text"},
        {"/coin/reward", Drop("smid"), 1001, "\"smid\" is missing"},
        {"/coin/reward", Set("token", 5), 1001, "\"token\" must be a text"},
        {"/coin/reward", Set("token", "not-a-token"), 1003, "not logged in"},
        {"/coin/reward", Drop("token"), 1001, "\"token\" is missing"},
        {"/coin/reward", Set("ad_value", "12"), 1001, "\"ad_value\" must be a whole number"},
        {"/coin/reward", Set("ad_value", 12.9), 1001, "\"ad_value\" must be a whole number"},
        {"/coin/reward", Set("ad_value", -1), 1001, "\"ad_value\" must be 0 or more"},
        {"/coin/reward", Set("ad_value", 1LL << 40), 1001, "\"ad_value\" lies beyond 32 bits"},
        {"/coin/reward", Set("ad_type", true), 1001, "\"ad_type\" must be a whole number"},
        {"/coin/reward", Set("event_id", "gold_bag"), 1001,
         "\"event_id\" must be one of \"pass_bag\", \"luck_bag\", \"online_bag\""},
        {"/coin/reward", Drop("event_id"), 1001, "\"event_id\" is missing"},
        {"/game/create", Set("goods_id", nullptr), 1001, "\"goods_id\" must be a whole number"},
        {"/ingot/create", Set("goods_id", "1"), 1001, "\"goods_id\" must be a whole number"},
        {"/incentive/reward", Set("category", "coin"), 1001,
         "\"category\" must be one of \"ingot\""},
        {"/account/loginWechat", Set("device_id", ""), 1001, "\"device_id\" must not be empty"},
        {"/account/loginWechat", Set("is_visitor", "1"), 1001,
         "\"is_visitor\" must be a whole number"},
        {"/visitor/bindWeChat", Set("code", ""), 1001, "\"code\" must not be empty"},
        {"/visitor/bindWeChat", Drop("re_register"), 1001, "\"re_register\" is missing"},
        {"/envelopes/update", Set("model", 3), 1001, "\"model\" must be a text"},
        {"/envelopes/update", Set("model", std::string(70000, 'x')), 1001,
         "the body is longer than 64 KiB"},
    };
    // Well-formed bodies of each path, to spoil one key at a time.
    std::map<std::string, Json> good;
    // A path used in the cases must be listed here too, or good.at() below throws.
    for (const char* path : {"/coin/reward", "/game/create", "/ingot/create", "/incentive/reward",
                             "/account/loginWechat", "/visitor/bindWeChat", "/envelopes/update"})
        good[path] = Body();
    for (auto& [path, body] : good)
        if (path != "/account/loginWechat")
            body["token"] = token;
    good["/coin/reward"].update({{"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}});
    good["/game/create"]["goods_id"] = 1;
    good["/ingot/create"]["goods_id"] = 101;
    good["/incentive/reward"].update({{"category", "ingot"}, {"ad_value", 3}, {"id", 1}});
    good["/account/loginWechat"].update({{"is_visitor", 1}, {"code", "0"}, {"device_id", "x"}});
    good["/visitor/bindWeChat"].update({{"re_register", 0}, {"code", "wx"}});

    // Taken after all the setup, so that only the cases can make a difference.
    const std::string before = Contents();
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own request id, so none can be answered with the reply stored for
        // another.
        auto answer = server->Handle(c.path, c.body(good.at(c.path)),
                                     "malformed-" + std::to_string(n++), "127.0.0.1:8600");
        // A refusal is still HTTP 200: the error is in `code`, `data` is left out and `common`
        // stays. Only an unknown path, checked last, gives a 404.
        EXPECT_EQ(answer.status, 200);
        Json reply = Json::parse(answer.body);
        EXPECT_EQ(reply["code"], c.code) << c.path << " " << c.message;
        EXPECT_EQ(reply["message"], c.message) << c.path;
        EXPECT_FALSE(reply.contains("data")) << c.path << " " << c.message;
        EXPECT_EQ(reply["common"]["af_switch"], 1);
    }
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(server->Handle("/no/such/path", "{}", "", "").status, 404);
}

}  // namespace
