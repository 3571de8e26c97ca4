/*
 * Tests the script driver's commands and options for the simulated SDK, with the driver living
 * inside the test process. Commands go in singly through Execute or as a whole script through Run,
 * while the tests call the SDK wrapper directly and subscribe to its messages to see what arrives
 * on the game's side. The SDK in use is reached through static calls and so is shared by the whole
 * process, which is why each driver run clears it when it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "app/ScriptDriver.h"
#include "support/ScratchDir.h"

using app::CommandLine;
using app::ScriptDriver;
using vantro::NativeSdk;
using vantro::SdkMessages;
using vantro::VanTroCurrentcyAdSingle;

using Json = ScriptDriver::Json;

namespace {

// A driver run with the given options after `tapstack script --data-dir DIR`.
struct DriverRun {
    // The list of words must be complete before the pointers are taken: argv points into the
    // strings, and a later insertion could move them. For the same reason words has to live as
    // long as argv is in use.
    DriverRun(const ScratchDir& dir, std::vector<std::string> extra) {
        words = {"tapstack", "script", "--data-dir", dir.Str() + "/data"};
        words.insert(words.end(), extra.begin(), extra.end());
        for (auto& w : words)
            argv.push_back(w.data());
        commandLine = std::make_unique<CommandLine>(static_cast<int>(argv.size()), argv.data());
        driver = std::make_unique<ScriptDriver>(*commandLine);
    }
    // The driver goes first, then the SDK is unset, so nothing of this run is left for the next
    // test.
    ~DriverRun() {
        driver.reset();
        NativeSdk::Use(nullptr);
    }
    // Runs a script and returns its output lines.
    std::vector<Json> Run(const std::string& script, int* status = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        int rc = driver->Run(in, out);
        if (status)
            *status = rc;
        // The parse throws on a line that is not JSON, so a malformed reply fails the test at
        // once.
        std::vector<Json> lines;
        std::istringstream read(out.str());
        for (std::string line; std::getline(read, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }
    std::vector<std::string> words;
    std::vector<char*> argv;
    std::unique_ptr<CommandLine> commandLine;
    std::unique_ptr<ScriptDriver> driver;
};

bool HasEvent(const Json& events, const Json& wanted) {
    // The whole event has to be equal; one with an additional member does not match.
    for (const auto& e : events["events"])
        if (e == wanted)
            return true;
    return false;
}

}  // namespace

TEST(SdkDriverCommands, WeChatAllowDeliversTheTokenAndEventsShowTheCalls) {
    ScratchDir dir;
    DriverRun run(dir, {});
    std::string token;
    auto sub = SdkMessages::Subscribe("receiveWXToken", [&](const std::string& t) { token = t; });
    EXPECT_EQ(run.driver->Execute("state")["wechatLoginPending"], false);
    VanTroCurrentcyAdSingle().loginWX();
    EXPECT_EQ(run.driver->Execute("state")["sdk"], "sim");
    // The login alone delivers nothing: it stays pending until the script answers it with a wechat
    // command.
    EXPECT_EQ(run.driver->Execute("state")["wechatLoginPending"], true);
    EXPECT_EQ(run.driver->Execute("wechat allow").dump(), R"({"wechat":"allow"})");
    EXPECT_FALSE(token.empty());
    Json events = run.driver->Execute("events");
    EXPECT_TRUE(HasEvent(events, Json{{"sdk", "loginWX"}, {"args", Json::array()}}));
    EXPECT_EQ(events.dump().find(token), std::string::npos);  // the token is never shown
    // The first answer settled the login, so a second one finds nothing pending and is refused.
    EXPECT_TRUE(run.driver->Execute("wechat allow").contains("error"));
}

TEST(SdkDriverCommands, WeChatDenySendsNoToken) {
    ScratchDir dir;
    DriverRun run(dir, {"--sdk", "sim"});
    int tokens = 0;
    auto sub = SdkMessages::Subscribe("receiveWXToken", [&](const std::string&) { ++tokens; });
    VanTroCurrentcyAdSingle().loginWX();
    auto out = run.Run("wechat deny\nadvance 1\nwechat deny\nwechat maybe\n");
    // One reply per command: out[1] belongs to advance, out[2] to a deny with no login pending,
    // and out[3] to an answer that is neither allow nor deny.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].dump(), R"({"wechat":"deny"})");
    EXPECT_TRUE(out[2].contains("error"));
    EXPECT_TRUE(out[3].contains("error"));
    EXPECT_EQ(tokens, 0);
}

// The delivery has reached the switches before the first command.
TEST(SdkDriverCommands, OnlineParametersComeFromTheGivenFile) {
    ScratchDir dir;
    std::ofstream(dir.File("params.json")) << R"({"OnlineEarning":"off"})";
    DriverRun run(dir, {"--online-params", dir.File("params.json")});
    Json events = run.driver->Execute("events");
    EXPECT_TRUE(HasEvent(
        events, Json{{"sdkMessage", "ReceiveExtraData"}, {"arg", R"({"OnlineEarning":"off"})"}}));
    EXPECT_EQ(run.driver->Execute("state")["showOnlineEarning"], false);
}

TEST(SdkDriverCommands, BadSdkOptionsStopTheRunWithAnError) {
    ScratchDir dir;
    // Valid JSON, but an array where an object is required.
    std::ofstream(dir.File("bad.json")) << "[]";
    struct Case {
        std::vector<std::string> options;
        const char* error;
    };
    for (const Case& c : {Case{{"--sdk", "real"}, "--sdk needs sim or none"},
                          Case{{"--online-params", dir.File("bad.json")}, "JSON object"}}) {
        // A bad option does not fail the construction; Run reports it as a single error line with
        // status 2, and the state command gets no reply.
        DriverRun run(dir, c.options);
        int status = 0;
        auto out = run.Run("state\n", &status);
        EXPECT_EQ(status, 2);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NE(out[0]["error"].get<std::string>().find(c.error), std::string::npos) << out[0];
    }
}

TEST(SdkDriverCommands, WithoutAnSdkWeChatHasNothingToAnswer) {
    ScratchDir dir;
    DriverRun run(dir, {"--sdk", "none"});
    EXPECT_EQ(run.driver->Execute("state")["sdk"], "none");
    // Calls to the wrapper still work without an SDK and give an empty id.
    EXPECT_EQ(VanTroCurrentcyAdSingle().getSMID(), "");
    EXPECT_NE(run.driver->Execute("wechat allow")["error"].get<std::string>().find("--sdk none"),
              std::string::npos);
}
