/*
 * Checks which requests go through a proxy named by the environment. A loopback socket plays the
 * proxy and counts connections without ever answering, so a test learns the route from the count
 * alone. Requests finish only while the app is stepped, so the count is read after StepUntilIdle.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/App.h"
#include "engine/Http.h"
#include "support/LocalServer.h"
#include "support/NetSteps.h"

using namespace engine;

namespace {

// A listening socket on loopback that stands for a proxy: it only counts who connects.
class FakeProxy {
  public:
    FakeProxy() {
        // Non-blocking, so that accept in Connections() returns at once when nobody is waiting.
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, which lets the system pick a free one; getsockname reads it
        // back for Url().
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 16);
        socklen_t size = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
    }
    ~FakeProxy() { close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The connections made to it so far.
    int Connections() {
        // The kernel completes connections into the listen queue by itself, so they can be counted
        // long after they were made. The total runs on: a second call adds only newcomers.
        for (int c; (c = accept(fd_, nullptr, nullptr)) >= 0;) {
            close(c);
            ++accepted_;
        }
        return accepted_;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
    int accepted_ = 0;
};

// Sets proxy variables of the environment for one test.
class ProxyEnvironment {
  public:
    explicit ProxyEnvironment(const std::string& proxy) {
        for (const char* name : kNames)
            setenv(name, proxy.c_str(), 1);
    }
    ~ProxyEnvironment() {
        for (const char* name : kNames)
            unsetenv(name);
    }

  private:
    static constexpr const char* kNames[] = {"http_proxy", "https_proxy", "HTTPS_PROXY",
                                             "ALL_PROXY", "all_proxy"};
};

class HttpProxyTest : public ::testing::Test {
  protected:
    // Callbacks may refer to a test's locals, so pending requests are dropped; the timeouts are
    // static and would carry over to the next test.
    void TearDown() override {
        Http::CancelAll();
        Http::SetTimeouts(Http::kDefaultConnectTimeout, Http::kDefaultTotalTimeout);
    }
    App app;
    FakeProxy proxy;
};

TEST_F(HttpProxyTest, PlainHttpToThisMachineNeverGoesThroughTheProxy) {
    ProxyEnvironment environment(proxy.Url());
    LocalServer server;
    server.Queue("/coin/reward", LocalServer::Json("{\"code\":0}"));
    std::optional<HttpResponse> got;
    Http::Post(server.BaseUrl() + "/coin/reward", "{\"token\":\"secret\"}",
               {{"Content-Type", "application/json"}}, [&](const HttpResponse& r) { got = r; });
    // "http://127.0.0.1:PORT" by its other name.
    Http::Get("http://localhost" + server.BaseUrl().substr(16) + "/avatar", "x",
              [](const HttpResponse&) {});
    ASSERT_GE(StepUntilIdle(app), 0);
    ASSERT_TRUE(got && got->transportOk) << (got ? got->error : "no reply");
    EXPECT_EQ(got->body, "{\"code\":0}");
    EXPECT_EQ(server.RequestsTo("/coin/reward").size(), 1u);
    EXPECT_EQ(proxy.Connections(), 0);
}

TEST_F(HttpProxyTest, HttpsToAnotherMachineTakesTheProxyTheEnvironmentNames) {
    // The fake proxy never replies, so the request below ends only by its timeout; two seconds
    // keep the wait short.
    Http::SetTimeouts(2.0, 2.0);
    {
        ProxyEnvironment environment(proxy.Url());
        Http::Post("https://reward.example.com/coin/reward", "{}", {}, [](const HttpResponse&) {});
        // Stepped inside the block, while the proxy variables are still set.
        ASSERT_GE(StepUntilIdle(app), 0);
    }
    EXPECT_EQ(proxy.Connections(), 1);
    // Without a proxy variable nothing goes to one (the name lookup fails on its own).
    Http::Post("https://reward.example.invalid/coin/reward", "{}", {}, [](const HttpResponse&) {});
    ASSERT_GE(StepUntilIdle(app), 0);
    // Still 1, the connection counted above: the second request added none.
    EXPECT_EQ(proxy.Connections(), 1);
}

}  // namespace
