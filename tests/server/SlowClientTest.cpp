#include <httplib.h>

#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "server/RawSocket.h"
#include "server/ServerFixture.h"

namespace {

using SlowClientTest = ServerFixture;

// The reply of one ordinary request on a connection of its own, within `seconds`.
httplib::Result Legitimate(const std::string& base, const std::string& body, int seconds) {
    httplib::Client client(base);
    client.set_connection_timeout(seconds);
    client.set_read_timeout(seconds);
    return client.Post("/app/start", body, "application/json");
}

TEST_F(SlowClientTest, TricklingAndIdleSocketsLeaveRequestsAnswered) {
    const std::string base = Listen();
    std::vector<std::unique_ptr<RawSocket>> slow;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<RawSocket>(server->Port()));
        ASSERT_TRUE(slow.back()->Connected());
        slow.back()->Send("POST /coin/reward HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::vector<std::unique_ptr<RawSocket>> idle;
    for (int i = 0; i < 100; ++i)
        idle.push_back(std::make_unique<RawSocket>(server->Port()));
    Json body = Body();
    body["token"] = "0";
    for (int round = 0; round < 3; ++round) {
        for (auto& s : slow)
            s->Send("X");  // one more byte of a header that never ends
        auto reply = Legitimate(base, body.dump(), 2);
        ASSERT_TRUE(reply) << "round " << round;
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(Json::parse(reply->body)["code"], 0);
    }
}

TEST_F(SlowClientTest, ARequestThatTakesLongerThanTheReadTimeOutIsDropped) {
    http.readSeconds = 0.5;
    Open();
    Listen();
    RawSocket trickle(server->Port());
    RawSocket idle(server->Port());
    for (int i = 0; i < 10 && trickle.Send("P"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(trickle.Receive(1500), "");
    EXPECT_TRUE(trickle.Closed());
    EXPECT_EQ(idle.Receive(100), "");
    EXPECT_TRUE(idle.Closed());
}

TEST_F(SlowClientTest, OversizedHeadsAreRefusedAndTheServerGoesOn) {
    const std::string base = Listen();
    struct Case {
        const char* what;
        std::string head;
    };
    std::string manyLines;
    for (int i = 0; i < 300; ++i)
        manyLines += "X-Line-" + std::to_string(i) + ": a\r\n";
    const std::vector<Case> cases = {
        {"a 1 MB header", "X-Big: " + std::string(1 << 20, 'a') + "\r\n"},
        {"300 header lines", manyLines},
    };
    for (const Case& c : cases) {
        RawSocket s(server->Port());
        s.Send("POST /app/start HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.head +
               "Content-Length: 2\r\n\r\n{}");
        const std::string reply = s.Receive(2000);
        EXPECT_EQ(reply.rfind("HTTP/1.1 431", 0), 0u) << c.what << ": " << reply.substr(0, 80);
        EXPECT_TRUE(s.Closed()) << c.what;
    }
    Json body = Body();
    body["token"] = "0";
    auto reply = Legitimate(base, body.dump(), 2);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

TEST_F(SlowClientTest, OneAddressHasOnlySoManyConnections) {
    http.connectionsPerAddress = 4;
    Open();
    Listen();
    std::vector<std::unique_ptr<RawSocket>> open;
    for (int i = 0; i < 4; ++i)
        open.push_back(std::make_unique<RawSocket>(server->Port()));
    RawSocket extra(server->Port());
    EXPECT_EQ(extra.Receive(1000), "");
    EXPECT_TRUE(extra.Closed());
    open.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawSocket again(server->Port());
    Json body = Body();
    body["token"] = "0";
    again.Send(PostText("/app/start", body.dump()));
    EXPECT_EQ(again.Receive(1000).rfind("HTTP/1.1 200", 0), 0u);
}

TEST_F(SlowClientTest, AHalfClosedClientGetsItsReply) {
    const std::string token = Login();
    Listen();
    Json body = Body();
    body.update({{"token", token}, {"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}});
    RawSocket s(server->Port());
    s.Send(PostText("/coin/reward", body.dump()));
    s.ShutdownWrite();
    const std::string reply = s.Receive(2000);
    ASSERT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    Json parsed = Json::parse(reply.substr(reply.find("\r\n\r\n") + 4));
    EXPECT_EQ(parsed["data"]["coin"], server->Dump(1)["coin"]);
}

TEST_F(SlowClientTest, WorkForAClientThatHasGoneIsNotCommitted) {
    const std::string token = Login();
    const std::string faults = scratch.File("faults.json");
    std::ofstream(faults) << R"({"/coin/reward": {"fault": "delay", "delay_ms": 400}})";
    Open({}, faults);
    Listen();
    Json body = Body();
    body.update({{"token", token}, {"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}});
    {
        RawSocket s(server->Port());
        s.Send(PostText("/coin/reward", body.dump()));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        s.Reset();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(server->Dump(1)["coin"], 0);
    EXPECT_EQ(server->Dump(1)["levels"], 0);
}

// While every thread but one runs a request, the one left keeps reading the other connections:
// an oversized head is refused at once, and a request waiting for a thread is answered later.
TEST_F(SlowClientTest, TheConnectionsAreReadWhileEveryWorkerIsBusy) {
    const std::string token = Login();
    const std::string faults = scratch.File("faults.json");
    std::ofstream(faults) << R"({"/coin/reward": {"fault": "delay", "delay_ms": 1500}})";
    threads = 1;
    Open({}, faults);
    Listen();
    Json body = Body();
    body.update({{"token", token}, {"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}});
    RawSocket running(server->Port());
    running.Send(PostText("/coin/reward", body.dump()));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RawSocket waiting(server->Port());
    waiting.Send(PostText("/coin/reward", body.dump()));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RawSocket big(server->Port());
    big.Send("POST /app/start HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: " + std::string(1 << 20, 'a') +
             "\r\n\r\n");
    const std::string refused = big.Receive(1000);  // well before the first request is done
    EXPECT_EQ(refused.rfind("HTTP/1.1 431", 0), 0u) << refused.substr(0, 80);
    EXPECT_EQ(running.Receive(3000).rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_EQ(waiting.Receive(3000).rfind("HTTP/1.1 200", 0), 0u);
}

}  // namespace
