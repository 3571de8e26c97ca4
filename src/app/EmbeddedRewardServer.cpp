/*
 * Decides from --server whether the game talks to a given address, to a server in its own process,
 * or to what is already configured. ApplyServerOption makes the choice and Start builds, binds and
 * starts the server, then points the client at it. The running server sits in one process-wide
 * pointer, shared by Start, Stop, Running and the clock hook. Bad options come back as text, while
 * a server that fails to start is only logged.
 */
#include "app/EmbeddedRewardServer.h"

#include <fstream>
#include <mutex>
#include <regex>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/RewardServerSetup.h"
#include "engine/App.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"

using earning::RewardServerSettings;

namespace app {

using server::RewardServer;

namespace {

// A null pointer means that no server runs; Start fills it and Stop empties it, which destroys the
// server.
std::unique_ptr<RewardServer>& Server() {
    static std::unique_ptr<RewardServer> server;
    return server;
}

// Does nothing without a server or while the clock is not fixed, so it can stay hooked to the
// frames whichever of the two comes first.
void HoldAtGameTime() {
    if (Server() && engine::LocalClock::IsFixed())
        Server()->Clock().Hold(engine::LocalClock::Now());
}

// The port of a loopback base address ("http://127.0.0.1:8600"), or nothing.
std::optional<int> LoopbackPort(const std::string& base) {
    // The whole text must match, so https, a path or a trailing slash gives no port.
    static const std::regex loopback(R"(http://(127\.0\.0\.1|localhost)(:([0-9]{1,5}))?)");
    std::smatch m;
    if (!std::regex_match(base, m, loopback))
        return std::nullopt;
    // Without a port the address means 80, the HTTP default. Five digits at most keep stoi from
    // overflowing, but 0 and 99999 still match and are turned away below.
    int port = m[3].matched ? std::stoi(m[3]) : 80;
    if (port <= 0 || port > 65535)
        return std::nullopt;
    return port;
}

}  // namespace

RewardServer* EmbeddedRewardServer::Running() {
    return Server().get();
}

void EmbeddedRewardServer::Stop() {
    Server().reset();
}

void EmbeddedRewardServer::FollowGameClock(engine::App& app) {
    HoldAtGameTime();
    app.AddFrameHook(HoldAtGameTime);
}

std::string EmbeddedRewardServer::Start(const CommandLine& cl, const std::string& dataDir,
                                        int port) {
    RewardServer::Options options;
    if (std::string error = ReadRewardServerOptions(cl, dataDir, options); !error.empty())
        return error;
    // The log callback outlives this function, so it shares ownership of the file and the mutex.
    // The lock keeps lines from different threads from mixing.
    auto logFile = std::make_shared<std::ofstream>(dataDir + "/reward_server.log", std::ios::app);
    auto logMutex = std::make_shared<std::mutex>();
    options.log = [logFile, logMutex](const std::string& line) {
        std::lock_guard lock(*logMutex);
        *logFile << line << std::endl;
    };
    options.threads = 16;
    // A server that cannot run (its database on a full or read-only disk, no free port) leaves
    // the game to play without it, the window and the driver alike: its requests fail as on a
    // lost network, so no money moves, and the log says why.
    std::string problem;
    try {
        auto server = std::make_unique<RewardServer>(options);
        // If 8600 is taken, say, the second Bind asks for 0, which means a free port. A first
        // request for 0 is not repeated. The address is read from the server afterwards, as the
        // port may not be the one asked for.
        if (server->Bind(port) < 0 && (port == 0 || server->Bind(0) < 0)) {
            problem = "it cannot listen on 127.0.0.1";
        } else {
            server->Start();
            RewardServerSettings::UseServer(server->BaseUrl());
            engine::Log::Debug("embedded reward server on " + server->BaseUrl());
            // Ownership moves last: if an earlier step throws, the local pointer destroys the
            // half-started server and Running() does not show it.
            Server() = std::move(server);
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty())
        engine::Log::Error("the embedded reward server cannot start (" + problem +
                           "); the game plays without it and earns no cash rewards");
    return "";
}

std::string EmbeddedRewardServer::ApplyServerOption(const CommandLine& cl,
                                                    const std::string& dataDir, bool byDefault) {
    const std::optional<std::string> server = cl.Get("server");
    if (server && *server == "embedded")
        return Start(cl, dataDir, 0);
    if (server) {
        if (RewardServerSettings::UseServer(*server))
            return "";
        // A well-formed address that was refused gets the reason for it; other text gets the
        // example of a base address.
        return (RewardServerSettings::IsBaseAddress(*server)
                    ? "--server " + RewardServerSettings::Refusal(*server)
                    : std::string("--server needs a base address such as http://127.0.0.1:8600")) +
               ", got \"" + *server + "\"";
    }
    if (!byDefault)
        return "";
    auto port = LoopbackPort(RewardServerSettings::ProductionBase());
    if (!port)
        return "";
    return Start(cl, dataDir, *port);
}

}  // namespace app
