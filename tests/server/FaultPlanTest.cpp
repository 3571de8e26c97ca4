/*
 * Runs the server over loopback HTTP while a JSON faults file makes chosen paths misbehave:
 * another status, an unreadable body, a missing part, a delay, a dropped connection or a held one.
 * The fixture opens the server on that file, listens and logs in; a test then rewrites the file
 * before the request it is meant to affect. Later tests cover retries, the share of requests hit
 * and what a bad or deleted file does. The last one calls the parser directly, without a request.
 */
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "server/ServerFixture.h"

using server::FaultPlan;

namespace {

class FaultPlanTest : public ServerFixture {
  protected:
    // The base fixture has already opened a server without faults, so this opens it again on the
    // same database with the file's path. Listen and Login use whichever server is current and
    // must come after Open.
    FaultPlanTest() {
        faultsFile = scratch.File("faults.json");
        Open({}, faultsFile);
        base = Listen();
        token = Login();
    }
    // Replaces the faults file (each text of another length, so the change is seen at once).
    void Faults(const std::string& text) { std::ofstream(faultsFile, std::ios::trunc) << text; }
    // Gives an empty Result when no whole reply arrives, so a caller expecting a drop or a hang
    // must test it before using "->". The 400 ms read timeout ends a hang quickly, yet leaves room
    // for the 250 ms delay below. Keys in `own` replace the common ones.
    httplib::Result Post(const std::string& path, const Json& own = Json::object(),
                         const std::string& requestId = "") {
        httplib::Client client(base);
        client.set_read_timeout(std::chrono::milliseconds(400));
        Json body = Body();
        body["token"] = token;
        body.update(own);
        httplib::Headers headers;
        if (!requestId.empty())
            headers.emplace("X-Request-Id", requestId);
        return client.Post(path, headers, body.dump(), "application/json");
    }

    std::string faultsFile, base, token;
};

TEST_F(FaultPlanTest, EachFaultHappensAndTheFileIsReadAgainWhenItChanges) {
    Faults(R"({"/game/user/info": {"fault": "status", "status": 500}})");
    auto failed = Post("/game/user/info");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(Post("/user/cornucopia")->status, 200);  // other paths are untouched

    Faults(R"({"/game/user/info": {"fault": "garbage"}})");
    auto garbage = Post("/game/user/info");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->status, 200);
    EXPECT_TRUE(Json::parse(garbage->body, nullptr, false).is_discarded());

    Faults(R"({"/game/user/info": {"fault": "no_data"}})");
    Json noData = Json::parse(Post("/game/user/info")->body);
    EXPECT_EQ(noData["code"], 0);
    EXPECT_FALSE(noData.contains("data"));
    EXPECT_TRUE(noData.contains("common"));

    // "*" reaches /game/goods although the file does not name it.
    Faults(R"({"*": {"fault": "delay", "delay_ms": 250}})");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Post("/game/goods")->status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));

    Faults(R"({"/game/goods": {"fault": "drop"}})");
    auto dropped = Post("/game/goods");
    EXPECT_FALSE(dropped);

    Faults(R"({"/game/goods": {"fault": "hang"}})");
    auto held = Post("/game/goods");
    EXPECT_FALSE(held);
    // The connection was made and the request sent; only waiting for the reply failed.
    EXPECT_EQ(held.error(), httplib::Error::Read);

    Faults("{}");
    EXPECT_EQ(Post("/game/goods")->status, 200);
    // Stopping lets the held request go.
    server->Stop();
}

TEST_F(FaultPlanTest, AReplyDroppedAfterTheCreditIsAnsweredAgainOnTheRetry) {
    Faults(R"({"/coin/reward": {"fault": "drop"}})");
    Json reward = {{"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}};
    // The client sees a failure although the coins are already credited. Sending the same request
    // id again must give the first credit's reply: a second credit would make `times` 2.
    EXPECT_FALSE(Post("/coin/reward", reward, "retry-1"));
    Faults(R"({})");
    auto retried = Post("/coin/reward", reward, "retry-1");
    ASSERT_TRUE(retried);
    Json reply = Json::parse(retried->body);
    EXPECT_EQ(reply["data"]["amount"], 3000);
    EXPECT_EQ(server->Dump(1)["coin"], 3000);
    EXPECT_EQ(server->Dump(1)["credits"]["pass_bag"]["times"], 1);
}

TEST_F(FaultPlanTest, TheRateDecidesHowManyRequestsGetTheFault) {
    // No status is given, so the fault answers with its default, 503.
    Faults(R"({"/game/goods": {"fault": "status", "rate": 0.5}})");
    int failed = 0;
    for (int i = 0; i < 40; ++i)
        failed += Post("/game/goods")->status == 503;
    // Half of 40 is 20 on average; any count from 6 to 34 passes, which leaves wide room for
    // chance.
    EXPECT_GT(failed, 5);
    EXPECT_LT(failed, 35);
    Faults(R"({"/game/goods": {"fault": "status", "rate": 0}})");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Post("/game/goods")->status, 200);
}

TEST_F(FaultPlanTest, ABrokenFileKeepsThePreviousFaults) {
    // 502 differs from the default 503, so the third broken text, which gives no status, would
    // show if it were taken up.
    Faults(R"({"/game/goods": {"fault": "status", "status": 502}})");
    EXPECT_EQ(Post("/game/goods")->status, 502);
    for (const char* broken : {"{not json", R"({"/game/goods": {"fault": "explode"}})",
                               R"({"/game/goods": {"fault": "status", "rate": 2}})",
                               R"({"/game/goods": {"fault": "drop", "when": "now"}})"}) {
        Faults(broken);
        EXPECT_EQ(Post("/game/goods")->status, 502) << broken;
    }
    // Unlike a broken file, a deleted one clears the faults.
    std::remove(faultsFile.c_str());
    EXPECT_EQ(Post("/game/goods")->status, 200);
}

TEST_F(FaultPlanTest, AFaultsTextIsCheckedMemberByMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is a fragment looked for in the exception's text. The last two numbers are 2^32 +
    // 500 and 2^32: cut to 32 bits they would become 500 and 0, and the first would pass as a real
    // status.
    for (const Case& c :
         {Case{"[]", "not a JSON object"}, Case{R"({"/a": 1})", "/a: must be an object"},
          Case{R"({"/a": {}})", "/a.fault: must be a text"},
          Case{R"({"/a": {"fault": "boom"}})", "is none of"},
          Case{R"({"/a": {"fault": "status", "status": 42}})", "/a.status"},
          Case{R"({"/a": {"fault": "delay", "delay_ms": -1}})", "/a.delay_ms"},
          // Beyond 32 bits: checked before it is narrowed, not wrapped into range.
          Case{R"({"/a": {"fault": "status", "status": 4294967796}})", "/a.status"},
          Case{R"({"/a": {"fault": "delay", "delay_ms": 4294967296}})", "/a.delay_ms"}}) {
        try {
            FaultPlan::Parse(c.text);
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
