/*
 * Drives the HTTP client against a local scripted server while the app steps frames. A test queues
 * a reply for a path, starts a transfer, steps until nothing is in flight, and then looks at the
 * response and at what the server received. Replies come through callbacks during stepping, so the
 * objects they capture must live until the transfers end or are cancelled. Timeouts and running
 * transfers are shared by the whole process, and the fixture resets both.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "support/LocalServer.h"
#include "support/NetSteps.h"

using namespace engine;

namespace {

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Http::SetTimeouts(Http::kDefaultConnectTimeout, Http::kDefaultTotalTimeout);
    }
    void TearDown() override {
        // Transfers still hanging hold callbacks that refer to locals of the finished test.
        // Cancelling drops them without a call, so this has to come before another test steps
        // frames.
        Http::CancelAll();
        Http::SetTimeouts(Http::kDefaultConnectTimeout, Http::kDefaultTotalTimeout);
    }

    // Posts one body and runs frames until its reply (or failure) is in.
    HttpResponse PostAndWait(const std::string& path, const std::string& body = "{\"a\":1}") {
        // Stays empty if the callback does not run, which a default response could not tell apart
        // from a failed transfer.
        std::optional<HttpResponse> got;
        Http::Post(server.BaseUrl() + path, body, {{"Content-Type", "application/json"}},
                   [&](const HttpResponse& r) { got = r; });
        // A negative count means that the transfer did not end. The count is kept in the fixture
        // so that tests can check how many frames the wait took.
        frames = StepUntilIdle(app);
        EXPECT_GE(frames, 0) << "the transfer never ended";
        EXPECT_TRUE(got.has_value());
        // The checks above do not stop the test, so a missing reply becomes a default response
        // instead of an access to an empty optional.
        return got.value_or(HttpResponse{});
    }

    App app;
    LocalServer server;
    long frames = 0;
};

TEST_F(HttpTest, PostSendsTheRawBodyWithItsHeaderAndReadsTheReply) {
    server.Queue("/echo", LocalServer::Json("{\"ok\":true}"));
    // The non-ASCII character shows that the body's bytes arrive as they were given.
    HttpResponse r = PostAndWait("/echo", "{\"k\":\"值\"}");
    EXPECT_TRUE(r.transportOk);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"ok\":true}");
    auto got = server.RequestsTo("/echo");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "{\"k\":\"值\"}");
    EXPECT_EQ(got[0].contentType, "application/json");
}

TEST_F(HttpTest, GetCarriesTheUserAgent) {
    std::optional<HttpResponse> got;
    Http::Get(server.BaseUrl() + "/pic", "Agent/1.0", [&](const HttpResponse& r) { got = r; });
    ASSERT_GE(StepUntilIdle(app), 0);
    ASSERT_TRUE(got);
    // No reply was queued for this path; the server then answers 200 by itself.
    EXPECT_EQ(got->status, 200);
    auto req = server.RequestsTo("/pic");
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].method, "GET");
    EXPECT_EQ(req[0].userAgent, "Agent/1.0");
}

// Misbehaving servers: each ends in a definite outcome and the frame loop runs meanwhile.
TEST_F(HttpTest, MisbehavingServersEndWithoutBlockingTheFrameLoop) {
    struct Case {
        const char* name;
        LocalServer::Script script;
        bool transportOk;
        long status;
    };
    // An HTTP error status is still a completed transfer: 500 and 404 keep transportOk true. Only
    // the dropped connection makes it false, with status 0 since no whole reply came.
    const Case cases[] = {
        {"error status", LocalServer::Status(500), true, 500},
        {"not found", LocalServer::Status(404), true, 404},
        {"dropped mid-reply", LocalServer::Drop(), false, 0},
        {"slow", LocalServer::Slow(300, "{\"late\":1}"), true, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Queue("/x", c.script);
        HttpResponse r = PostAndWait("/x");
        EXPECT_EQ(r.transportOk, c.transportOk);
        EXPECT_EQ(r.status, c.status);
        // The error text is empty exactly when the transport worked.
        EXPECT_EQ(r.error.empty(), c.transportOk);
    }
}

TEST_F(HttpTest, ASlowReplyArrivesOnlyAfterManyFrames) {
    server.Queue("/slow", LocalServer::Slow(400));
    HttpResponse r = PostAndWait("/slow");
    EXPECT_EQ(r.status, 200);
    // A blocking client would have taken the whole wait inside the first frame.
    EXPECT_GT(frames, 10);
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOutAsATransportFailure) {
    // The first value limits connecting and the second the whole transfer. The server accepts and
    // then stays silent, so the 0.5 second total is what ends it.
    Http::SetTimeouts(1.0, 0.5);
    server.Queue("/hang", LocalServer::Hang());
    HttpResponse r = PostAndWait("/hang");
    EXPECT_FALSE(r.transportOk);
    EXPECT_FALSE(r.error.empty());
    EXPECT_GT(frames, 10);
    EXPECT_DOUBLE_EQ(Http::TotalTimeout(), 0.5);
}

TEST_F(HttpTest, NoListenerIsATransportFailure) {
    std::optional<HttpResponse> got;
    // Port 1 on loopback: nothing listens there.
    Http::Post("http://127.0.0.1:1/none", "{}", {}, [&](const HttpResponse& r) { got = r; });
    ASSERT_GE(StepUntilIdle(app), 0);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->transportOk);
}

TEST_F(HttpTest, OtherSchemesAreRefused) {
    std::optional<HttpResponse> got;
    Http::Get("file:///etc/hostname", "x", [&](const HttpResponse& r) { got = r; });
    ASSERT_GE(StepUntilIdle(app), 0);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->transportOk);
    EXPECT_TRUE(got->body.empty());
}

TEST_F(HttpTest, CallbacksMayStartNewTransfers) {
    int replies = 0;
    // The handler passes itself on by reference, so it must outlive the chain; stepping until idle
    // below ensures that.
    std::function<void(const HttpResponse&)> again = [&](const HttpResponse&) {
        // Replies one and two each start another post and the third does not, which gives three
        // requests in all.
        if (++replies < 3)
            Http::Post(server.BaseUrl() + "/chain", "{}", {}, again);
    };
    Http::Post(server.BaseUrl() + "/chain", "{}", {}, again);
    ASSERT_GE(StepUntilIdle(app), 0);
    EXPECT_EQ(replies, 3);
    EXPECT_EQ(server.RequestsTo("/chain").size(), 3u);
}

TEST_F(HttpTest, CancelAllDropsTransfersWithoutCallingBack) {
    server.Queue("/hang", LocalServer::Hang());
    bool called = false;
    Http::Post(server.BaseUrl() + "/hang", "{}", {}, [&](const HttpResponse&) { called = true; });
    // A few frames let the transfer get under way, so that a running one is cancelled and not just
    // a waiting one.
    for (int i = 0; i < 5; ++i)
        app.Step();
    EXPECT_EQ(Http::InFlight(), 1u);
    Http::CancelAll();
    EXPECT_EQ(Http::InFlight(), 0u);
    app.Step();
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, ManyTransfersInFlightAtOnce) {
    constexpr int kCount = 40;
    int done = 0;
    for (int i = 0; i < kCount; ++i)
        Http::Post(server.BaseUrl() + "/many", std::to_string(i), {},
                   [&](const HttpResponse& r) { done += r.status == 200; });
    // Transfers count as in flight as soon as they are posted, before a single step.
    EXPECT_EQ(Http::InFlight(), static_cast<size_t>(kCount));
    ASSERT_GE(StepUntilIdle(app), 0);
    EXPECT_EQ(done, kCount);
}

// A reward must not wait behind requests that hang, however many there are.
TEST_F(HttpTest, ARequestDoesNotWaitBehindHangingOnesToTheSameHost) {
    constexpr int kHanging = 12;
    // Hanging is the answer for paths with nothing queued; the reply queued for /reward goes
    // before it.
    server.Always(LocalServer::Hang());
    server.Queue("/reward", LocalServer::Json("{\"coin\":1}"));
    for (int i = 0; i < kHanging; ++i)
        Http::Post(server.BaseUrl() + "/marquee", "{}", {}, nullptr);
    std::optional<HttpResponse> reward;
    Http::Post(server.BaseUrl() + "/reward", "{}", {}, [&](const HttpResponse& r) { reward = r; });
    // The twelve hanging transfers would keep StepUntilIdle from finishing, so this loop waits for
    // the one reply, with its own limit of five seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!reward && std::chrono::steady_clock::now() < deadline) {
        // Waits up to 10 ms for network activity, so the loop does not spin at full speed between
        // steps.
        Http::WaitForActivity(0.01);
        app.Step();
    }
    ASSERT_TRUE(reward) << "the request waited behind the hanging ones";
    EXPECT_EQ(reward->status, 200);
    // Only the reward has left the count; the hanging requests stay until TearDown cancels them.
    EXPECT_EQ(Http::InFlight(), static_cast<size_t>(kHanging));
}

TEST_F(HttpTest, AReplyLargerThanTheCapIsATransportFailure) {
    struct Case {
        const char* name;
        LocalServer::Script script;
        bool transportOk;
    };
    // The two bodies sit on either side of the limit: exactly kMaxReplyBytes passes, one byte more
    // fails. A chunked reply announces no total length, so there the excess shows only as data
    // arrives.
    const std::string atCap(Http::kMaxReplyBytes, 'x');
    const std::string overCap = atCap + "x";
    const Case cases[] = {
        {"at the cap", LocalServer::Json(atCap), true},
        {"over the cap, with a length", LocalServer::Json(overCap), false},
        {"at the cap, chunked", LocalServer::Chunked(atCap), true},
        {"over the cap, chunked", LocalServer::Chunked(overCap), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Queue("/big", c.script);
        HttpResponse r = PostAndWait("/big");
        EXPECT_EQ(r.transportOk, c.transportOk);
        // A refused reply gives an empty body, not one cut off at the cap.
        EXPECT_EQ(r.body.size(), c.transportOk ? atCap.size() : 0u);
        if (!c.transportOk) {
            EXPECT_EQ(r.error,
                      "reply larger than " + std::to_string(Http::kMaxReplyBytes) + " bytes");
        }
    }
}

TEST_F(HttpTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error)
            errors.push_back(line);
    });
    int others = 0;
    Http::Post(server.BaseUrl() + "/a", "{}", {},
               [](const HttpResponse&) { throw std::runtime_error("handler broke"); });
    for (int i = 0; i < 3; ++i)
        Http::Post(server.BaseUrl() + "/b", "{}", {}, [&](const HttpResponse&) { ++others; });
    // Starts at -1, so an exception out of the stepping also fails the check on steps below.
    long steps = -1;
    EXPECT_NO_THROW(steps = StepUntilIdle(app));
    // The sink refers to the local error list. It is removed before the first ASSERT, which could
    // leave the test early.
    Log::SetSink(nullptr);
    EXPECT_GE(steps, 0);
    EXPECT_EQ(others, 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("failed: handler broke"), std::string::npos) << errors[0];
    // The throwing handler has not ended the app: a step still reports that it can go on.
    EXPECT_TRUE(app.Step());
}

}  // namespace
