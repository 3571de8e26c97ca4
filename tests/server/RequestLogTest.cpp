/*
 * Sends a fixed series of requests over one HTTP connection, then compares the server's log with
 * them line by line. The login comes first because its token goes into the later bodies, and that
 * token must appear nowhere in the log. The lines are collected by the fixture's log callback and
 * read only after the server has stopped.
 */
#include <httplib.h>

#include "server/ServerFixture.h"

namespace {

using RequestLogTest = ServerFixture;

TEST_F(RequestLogTest, EveryRequestGetsOneLineWithoutTheToken) {
    const std::string base = Listen();
    httplib::Client client(base);
    client.set_keep_alive(true);  // one connection, one worker: the lines come in order
    Json login = Body();
    login.update({{"is_visitor", 1}, {"code", "0"}});
    auto logged = client.Post("/account/loginWechat", login.dump(), "application/json");
    ASSERT_TRUE(logged);
    const std::string token = Json::parse(logged->body)["data"]["token"];
    Json reward = Body();
    reward.update({{"token", token}, {"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}});

    struct Case {
        const char* method;
        const char* path;
        std::string body;
        int status;
        const char* line;   // the start of its log line
        const char* reply;  // a part of its reply body
    };
    // The order matters: the admin page shows 3000 coins because the first case earned them. The
    // second body lacks its closing brace but holds the real token, so a log that quoted bad
    // bodies would give it away; its member is 0 although the token is valid. An empty `reply`
    // matches any body.
    const std::vector<Case> cases = {
        {"POST", "/coin/reward", reward.dump(), 200, "POST /coin/reward 200 member=1 code=0",
         "\"code\":0"},
        {"POST", "/coin/reward", "{\"token\": \"" + token + "\"", 200,
         "POST /coin/reward 200 member=0 code=1001", "the body is not JSON"},
        {"POST", "/coin/reward", Json{{"model", std::string(70000, 'x')}}.dump(), 200,
         "POST /coin/reward 200 member=0 code=1001", "the body is longer than 64 KiB"},
        {"POST", "/no/such/path", reward.dump(), 404, "POST /no/such/path 404", "unknown path"},
        // A decoded newline cannot start a forged line of the log.
        {"POST", "/coin%0APOST%20/coin/reward%20200%20member=9", reward.dump(), 404,
         "POST /coin\\x0APOST /coin/reward 200 member=9 404", "unknown path"},
        {"GET", "/avatar/3.png", "", 200, "GET /avatar/3.png 200", "PNG"},
        {"GET", "/admin/member/1", "", 200, "GET /admin/member/1 200", "\"coin\": 3000"},
        {"GET", "/admin/member/99", "", 404, "GET /admin/member/99 404", "null"},
        {"GET", "/no/such/page", "", 404, "GET /no/such/page 404", ""},
    };
    for (const Case& c : cases) {
        auto res = std::string(c.method) == "GET" ? client.Get(c.path)
                                                  : client.Post(c.path, c.body, "application/json");
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path;
        EXPECT_NE(res->body.find(c.reply), std::string::npos) << c.path << ": " << res->body;
    }
    server->Stop();  // every line is written once the server has stopped

    // One line more than the cases, for the login; case i is therefore at i + 1.
    ASSERT_EQ(logLines.size(), cases.size() + 1);
    // rfind with position 0 matches only at the start, so whatever follows on the line is left
    // open.
    EXPECT_EQ(logLines[0].rfind("POST /account/loginWechat 200 member=1 code=0", 0), 0u);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(logLines[i + 1].rfind(cases[i].line, 0), 0u) << logLines[i + 1];
    for (const auto& line : logLines)
        EXPECT_EQ(line.find(token), std::string::npos) << line;
}

}  // namespace
