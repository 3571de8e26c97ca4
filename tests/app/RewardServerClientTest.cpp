/*
 * Runs the game's script driver as a program of its own against a reward server and checks what
 * both sides hold afterwards. Some tests start the server inside the test process, hand its base
 * URL to the driver and then read the server's own dump; others let the driver start its embedded
 * server, or run the server command alone. A script goes through a file to the driver's standard
 * input, and its output lines come back as JSON values from which the events are gathered.
 * Databases, scripts and data folders live in the test's scratch folder, so runs naming the same
 * data folder share its state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/RewardServer.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using server::RewardRules;
using server::RewardServer;

namespace {

using Json = nlohmann::json;

// A development server on a free port of this machine, with its database in `scratch` and a
// silent log; null when it could not bind.
std::unique_ptr<RewardServer> StartedServer(const ScratchDir& scratch) {
    RewardServer::Options options;
    options.database = scratch.File("reward.db");
    options.log = [](const std::string&) {};
    auto server = std::make_unique<RewardServer>(options);
    // A port of zero or less counts as a failed bind; the tests stop on the null with ASSERT_TRUE
    // before they use the server.
    if (server->Bind(0) <= 0)
        return nullptr;
    server->Start();
    return server;
}

// The driver's output lines of a script run against `server`.
std::vector<Json> RunScript(const ScratchDir& scratch, const std::string& server,
                            const std::vector<std::string>& commands,
                            const std::string& data = "data") {
    std::ofstream script(scratch.File("script.txt"));
    for (const auto& c : commands)
        script << c << "\n";
    // Closing flushes the buffered commands, so the whole script is on disk before the driver
    // reads the file.
    script.close();
    // Standard error is dropped here, which keeps log text from mixing with the JSON lines that
    // are parsed below.
    auto [status, out] = RunProgram("script --data-dir " + scratch.File(data) + " --server " +
                                        server + " < " + scratch.File("script.txt"),
                                    "2>/dev/null");
    EXPECT_EQ(status, 0) << out;
    std::vector<Json> lines;
    std::istringstream in(out);
    // Parsing runs without exceptions: a line that is not JSON becomes a discarded value, which
    // Events passes over because it is no object.
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line, nullptr, false));
    return lines;
}

// Every event of the runs' "events" outputs.
std::vector<Json> Events(const std::vector<Json>& lines) {
    std::vector<Json> events;
    for (const auto& line : lines)
        if (line.is_object() && line.contains("events"))
            for (const auto& e : line["events"])
                events.push_back(e);
    return events;
}

TEST(RewardServerClientTest, TheGamesClientReadsEveryReplyOfTheServer) {
    ScratchDir scratch;
    auto owned = StartedServer(scratch);
    ASSERT_TRUE(owned);
    RewardServer& server = *owned;
    // This login calls the server's handler directly, before the driver runs, because the token in
    // its reply has to be written into the script as the localToken setting.
    Json login = {{"app_id", 38}, {"version", 1}, {"version_name", "1"}, {"device_id", "pc"},
                  {"model", "x"}, {"smid", "s"},  {"is_visitor", 1},     {"code", "0"}};
    const std::string token = Json::parse(
        server.Handle("/account/loginWechat", login.dump(), "", "").body)["data"]["token"];

    // What follows the first space is the request's arguments. The check below cuts it off, so
    // "/coin/reward pass_bag 12 1" is looked up as "/coin/reward"; both coin rewards therefore
    // share one entry in the handled set.
    const std::vector<std::string> requests = {"/account/loginWechat",
                                               "/app/start",
                                               "/user/cornucopia",
                                               "/game/user/info",
                                               "/coin/reward pass_bag 12 1",
                                               "/coin/reward luck_bag 3 1",
                                               "/user/online",
                                               "/envelopes/info",
                                               "/envelopes/update",
                                               "/envelopes/reward",
                                               "/incentive/reward 10 2",
                                               "/game/goods",
                                               "/game/create 1",
                                               "/game/orders",
                                               "/ingot/goods",
                                               "/ingot/create 101",
                                               "/ingot/orders",
                                               "/withdraw/largeMountShow"};
    std::vector<std::string> commands = {"set-pref localToken string " + token};
    for (const auto& r : requests)
        commands.push_back("request " + r);
    commands.push_back("net 20");
    commands.push_back("events");
    auto events = Events(RunScript(scratch, server.BaseUrl(), commands));
    std::set<std::string> handled, unreadable;
    for (const auto& e : events) {
        if (e.contains("handled"))
            handled.insert(e["handled"].get<std::string>());
        // The whole event is kept, not just its error text, so that a failure shows which request
        // it belongs to.
        if (e.contains("error"))
            unreadable.insert(e.dump());
    }
    // The streamed message is evaluated only when the check fails, so begin() is not dereferenced
    // on an empty set.
    EXPECT_TRUE(unreadable.empty()) << *unreadable.begin();
    for (const auto& r : requests)
        EXPECT_TRUE(handled.count(r.substr(0, r.find(' ')))) << r;
    // The handled set cannot tell the two coin rewards apart, so the server's own books show that
    // the pass_bag one was credited, and exactly once.
    EXPECT_EQ(server.Dump(1)["credits"]["pass_bag"]["times"], 1);
}

TEST(RewardServerClientTest, TheDriverStartsTheEmbeddedServerInTheDataDir) {
    ScratchDir scratch;
    auto lines =
        RunScript(scratch, "embedded", {"request /account/loginWechat", "net 20", "events"});
    bool handled = false;
    for (const auto& e : Events(lines))
        handled = handled || e.value("handled", "") == "/account/loginWechat";
    EXPECT_TRUE(handled);
    // The driver has ended by now, so the dump reads what the embedded server left in the database
    // file in the data folder.
    auto [status, out] =
        RunProgram("server --dump 1 --db " + scratch.File("data") + "/reward_server.db", "2>&1");
    EXPECT_EQ(status, 0) << out;
    Json dump = Json::parse(out, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << out;
    EXPECT_EQ(dump["member_id"], 1);
    std::ifstream log(scratch.File("data") + "/reward_server.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("POST /account/loginWechat 200"), std::string::npos);
    // A token found in the dump must not turn up in the log; when the dump has no token member,
    // the fallback phrase is searched for instead.
    EXPECT_EQ(text.str().find(dump.value("token", "no token in a dump")), std::string::npos);
}

// An embedded server whose database cannot be opened (here: the path is a folder) leaves the
// game to run without it: the driver starts, plays and says why there is no server.
TEST(RewardServerClientTest, TheDriverPlaysWithoutAnEmbeddedServerThatCannotStart) {
    ScratchDir scratch;
    // The folder has to exist before the run, since the same path is then passed as --db and must
    // be met as a folder.
    std::filesystem::create_directories(scratch.File("data"));
    std::ofstream(scratch.File("script.txt")) << "state\n";
    // Both output streams are merged, so the notice about the server and the reply to the state
    // command can be searched in one text.
    auto [status, out] =
        RunProgram("script --data-dir " + scratch.File("data") + " --server embedded --db " +
                       scratch.File("data") + " < " + scratch.File("script.txt"),
                   "2>&1");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("the embedded reward server cannot start ("), std::string::npos) << out;
    EXPECT_NE(out.find("the game plays without it"), std::string::npos) << out;
    EXPECT_NE(out.find("\"scene\""), std::string::npos) << out;
    EXPECT_EQ(out.find("\"error\""), std::string::npos) << out;
}

TEST(RewardServerClientTest, TwoDataFoldersAreTwoMembersEachWithItsDeviceId) {
    ScratchDir scratch;
    auto owned = StartedServer(scratch);
    ASSERT_TRUE(owned);
    RewardServer& server = *owned;
    std::vector<std::string> ids;
    // One server stays up for all three runs, and "first" comes twice: the third run has to find
    // the id that the first one stored in that folder.
    for (const char* folder : {"first", "second", "first"}) {
        auto lines = RunScript(scratch, server.BaseUrl(),
                               {"request /account/loginWechat", "net 20", "device"}, folder);
        ASSERT_FALSE(lines.empty());
        // The device command is last in the script, so its reply is the last line; a reply without
        // an id gives an empty string.
        ids.push_back(lines.back().value("deviceId", ""));
    }
    EXPECT_FALSE(ids[0].empty());
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(ids[0], ids[2]) << "a data folder keeps its id from run to run";
    // Members are numbered from 1 in the order of their first login. The third run logs in with a
    // known device id, so it becomes member 1 again and no member 3 exists.
    EXPECT_EQ(server.Dump(1)["device_id"], ids[0]);
    EXPECT_EQ(server.Dump(2)["device_id"], ids[1]);
    EXPECT_TRUE(server.Dump(3).is_null());
}

TEST(RewardServerClientTest, TheServerCommandSaysWhatIsWrong) {
    ScratchDir scratch;
    std::ofstream(scratch.File("bad.json")) << R"({"cash": {"goal": -1}})";
    struct Case {
        std::string args;
        // A fragment of the expected message, searched for anywhere in the output.
        std::string error;
    };
    for (const Case& c :
         {Case{"server --rules " + scratch.File("bad.json"), "cash: goal and min_add"},
          Case{"server --port 70000", "--port needs a number from 0 to 65535"},
          Case{"server --dump x", "--dump needs a member id"},
          Case{"server --dump 5 --db " + scratch.File("r.db"), "no member 5"},
          Case{"server --now yesterday", "--now needs YYYY-MM-DDTHH:MM:SS"},
          Case{"server --read-timeout 0", "--read-timeout needs seconds"},
          Case{"server --connections-per-address 2.5", "--connections-per-address needs"}}) {
        auto [status, out] = RunProgram(c.args, "2>&1");
        // Each of these mistakes ends the command with status 2, whether it lies in a file, in an
        // option's value or in a member that does not exist.
        EXPECT_EQ(status, 2) << c.args;
        EXPECT_NE(out.find(c.error), std::string::npos) << out;
    }
    auto [status, out] = RunProgram("server --print-rules", "2>&1");
    EXPECT_EQ(status, 0);
    // The printed rules are parsed and written out again before the comparison, so this also shows
    // that the command's output is accepted as a rules file and yields the defaults.
    EXPECT_EQ(RewardRules::FromText(out).ToText(), RewardRules().ToText());
}

}  // namespace
