/*
 * Runs the script driver inside the test process against a local reward server and compares its
 * JSON replies with what that server received. Commands go in as text lines: `request` starts an
 * exchange, `net` lets it run, and `events` gives the records of what happened. The HTTP time-outs
 * and the reward server's settings outlive a driver, so the fixture puts them back when it is
 * destroyed. All but the option test create the server before the driver, so that it is still
 * there while the driver shuts down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "engine/Http.h"
#include "support/LocalServer.h"

using app::CommandLine;
using app::ScriptDriver;
using earning::RewardServerSettings;

using Json = ScriptDriver::Json;

namespace {

// A driver with its own data folder whose reward server is the test's local one.
class PostDriverRun {
  public:
    explicit PostDriverRun(std::vector<std::string> extra) {
        std::random_device entropy;
        // A random suffix keeps runs apart, so no test starts with the preferences that another
        // one stored.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tapstack-post-driver-" + std::to_string(entropy()));
        args_ = {"tapstack", "script", "--data-dir", dataDir_.string(), "--seed", "3"};
        args_.insert(args_.end(), extra.begin(), extra.end());
        // argv_ points into the strings of args_, so args_ must have its final size before this
        // loop. Adding an option later could move the strings and leave these pointers dangling.
        for (auto& a : args_)
            argv_.push_back(a.data());
        commandLine_ = std::make_unique<CommandLine>(static_cast<int>(argv_.size()), argv_.data());
        driver_ = std::make_unique<ScriptDriver>(*commandLine_);
    }
    ~PostDriverRun() {
        // The driver goes first, while its data folder and the settings it ran with are still in
        // place.
        driver_.reset();
        // The options changed settings of this thread; later tests start from the defaults.
        engine::Http::SetTimeouts(engine::Http::kDefaultConnectTimeout,
                                  engine::Http::kDefaultTotalTimeout);
        RewardServerSettings::Reload();
        // With an error code a failed removal is ignored. The throwing overload could end the
        // whole test process from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    Json Run(const std::string& line) { return driver_->Execute(line); }
    // Every event of the run so far with the member `key`.
    std::vector<Json> Events(const std::string& key) {
        // The driver hands out each record once, so they are collected in events_. That lets a
        // test ask for "request" first and still find the replies of the same exchange afterwards.
        Json taken = Run("events");
        for (auto& e : taken["events"])
            events_.push_back(e);
        std::vector<Json> out;
        for (const auto& e : events_)
            if (e.contains(key))
                out.push_back(e);
        return out;
    }
    ScriptDriver& Driver() { return *driver_; }

  private:
    std::filesystem::path dataDir_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<CommandLine> commandLine_;
    std::unique_ptr<ScriptDriver> driver_;
    std::vector<Json> events_;
};

TEST(PostDriverCommandsTest, RequestSendsThroughTheClientAndEventsShowTheExchange) {
    LocalServer server;
    server.Queue("/coin/reward",
                 LocalServer::Json(R"({"code":0,"message":"已领取","common":{"af_switch":0},)"
                                   R"("data":{"coin":100,"amount":5}})"));
    PostDriverRun run({"--server", server.BaseUrl()});
    // The client takes its login token from this preference. The event log must show it as "***",
    // while the body that reaches the server must hold the real "tok-9"; both ends are checked
    // below.
    run.Run("set-pref localToken string tok-9");
    EXPECT_EQ(run.Run("request /coin/reward pass_bag 12 1").dump(), R"({"sent":"/coin/reward"})");
    // `net` without a number works the exchange off: nothing is in flight when it returns, so the
    // records below are complete.
    EXPECT_EQ(run.Run("net").dump(), R"({"inFlight":0})");

    auto requests = run.Events("request");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["request"], "/coin/reward");
    EXPECT_EQ(requests[0]["body"]["token"], "***");
    EXPECT_EQ(requests[0]["body"]["event_id"], "pass_bag");
    EXPECT_EQ(requests[0]["body"]["ad_value"], 12);
    auto replies = run.Events("reply");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["status"], 200);
    EXPECT_EQ(replies[0]["record"]["data"]["coin"], 100);
    EXPECT_EQ(run.Events("handled").size(), 1u);
    auto toasts = run.Events("toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]["toast"], "已领取");
    EXPECT_NE(server.RequestsTo("/coin/reward").at(0).body.find("\"token\":\"tok-9\""),
              std::string::npos);
}

TEST(PostDriverCommandsTest, TheBindingWaitsForTheWeChatAnswer) {
    LocalServer server;
    PostDriverRun run({"--server", server.BaseUrl()});
    // "sent" only means that the command was accepted. Nothing goes out until the WeChat answer is
    // there, which is why the server's list is still empty after a second of `net`.
    EXPECT_EQ(run.Run("request /visitor/bindWeChat")["sent"], "/visitor/bindWeChat");
    EXPECT_EQ(run.Run("net 1")["inFlight"], 0);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(run.Run("wechat allow")["wechat"], "allow");
    EXPECT_EQ(run.Run("net")["inFlight"], 0);
    ASSERT_EQ(server.RequestsTo("/visitor/bindWeChat").size(), 1u);
    auto requests = run.Events("request");
    ASSERT_EQ(requests.size(), 1u);
    // The login code is masked in the event log just as the token is.
    EXPECT_EQ(requests[0]["body"]["code"], "***");
}

TEST(PostDriverCommandsTest, AServerThatNeverAnswersEndsWithinTheTimeOuts) {
    LocalServer server;
    server.Always(LocalServer::Hang());
    // A short time-out keeps the test quick: five attempts of 0.2 s take about 1 s, well inside
    // the 20 s given to `net`.
    PostDriverRun run({"--server", server.BaseUrl(), "--http-timeout", "0.2"});
    // Starting from 0 makes the 1 read below a proof that the flag was set while the request ran
    // or failed.
    run.Run("set-pref CanICheckEndGame int 0");
    run.Run("request /coin/reward pass_bag 10 1");
    EXPECT_EQ(run.Run("net 20")["inFlight"], 0);
    EXPECT_EQ(server.RequestsTo("/coin/reward").size(), 5u);
    EXPECT_EQ(run.Run("prefs")["prefs"]["CanICheckEndGame"], 1);
    auto replies = run.Events("reply");
    // Each attempt leaves its own reply record, so five tries give five, and the first already
    // carries an error.
    ASSERT_EQ(replies.size(), 5u);
    EXPECT_TRUE(replies[0].contains("error"));
    // An order that timed out may have reached the server: it is not sent again.
    run.Run("request /game/create 3");
    EXPECT_EQ(run.Run("net 20")["inFlight"], 0);
    EXPECT_EQ(server.RequestsTo("/game/create").size(), 1u);
}

TEST(PostDriverCommandsTest, BadRequestsAreClearErrors) {
    LocalServer server;
    PostDriverRun run({"--server", server.BaseUrl()});
    struct Case {
        const char* line;
        const char* error;
    };
    // The cases follow the order of the checks: a path is given, the endpoint exists, the number
    // of arguments fits, and only then their form. So "/game/create" alone gets the usage line,
    // and "/game/create x" the complaint about the number.
    const Case cases[] = {
        {"request", "usage: request PATH [ARG…]"},
        {"request /nope", "no endpoint \"/nope\""},
        {"request /game/create", "usage: request /game/create GOODS_ID"},
        {"request /game/create x", "GOODS_ID must be a whole number, got \"x\""},
        {"request /coin/reward pass_bag 1",
         "usage: request /coin/reward EVENT_ID AD_VALUE AD_TYPE"},
        {"net -1", "SECONDS must be >= 0"},
        {"net 1 2", "usage: net [SECONDS]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run.Run(c.line)["error"], c.error) << c.line;
    // A refused line must be stopped before the client, so the server has seen nothing at all.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(PostDriverCommandsTest, BadOptionsStopTheRunWithAClearError) {
    struct Case {
        std::vector<std::string> options;
        const char* error;
    };
    const Case cases[] = {
        {{"--server", "ftp://host"},
         "--server needs a base address such as http://127.0.0.1:8600, got \"ftp://host\""},
        {{"--server", "http://h/path"},
         "--server needs a base address such as http://127.0.0.1:8600, got \"http://h/path\""},
        {{"--server", "http://rewards.example.com"},
         "--server must be https: plain http would carry the login token unencrypted (plain "
         "http is only for a reward server on this machine: 127.0.0.1, localhost, [::1]), got "
         "\"http://rewards.example.com\""},
        {{"--http-timeout", "0"}, "--http-timeout needs a number of seconds above 0, got \"0\""},
        {{"--http-timeout", "soon"},
         "--http-timeout needs a number of seconds above 0, got \"soon\""},
    };
    for (const auto& c : cases) {
        PostDriverRun bad(c.options);
        // A valid command waits in the input. The output must be the error line alone, which shows
        // that the run stopped before reading or answering it.
        std::istringstream in("state\n");
        std::ostringstream out;
        EXPECT_EQ(bad.Driver().Run(in, out), 2) << c.options[1];
        EXPECT_EQ(out.str(), (Json{{"error", c.error}}.dump() + "\n")) << c.options[1];
    }
}

TEST(PostDriverCommandsTest, PrefsShowTheTokenHidden) {
    LocalServer server;
    PostDriverRun run({"--server", server.BaseUrl()});
    run.Run("set-pref localToken string tok-secret-9");
    // The same text under another key stays readable: the masking goes by the key, not by the
    // value.
    run.Run("set-pref other string tok-secret-9");
    const Json prefs = run.Run("prefs")["prefs"];
    EXPECT_EQ(prefs["localToken"], "***");
    EXPECT_EQ(prefs["other"], "tok-secret-9") << "only the token is hidden";
}

}  // namespace
