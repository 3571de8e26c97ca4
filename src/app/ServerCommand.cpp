/*
 * Reads the server options and then does one of three things: prints the rules, dumps one member
 * from the database, or serves until SIGINT or SIGTERM. Errors go to standard error with exit
 * status 2.
 */
#include "app/ServerCommand.h"

#include <csignal>
#include <cstdio>
#include <iostream>

#include "app/AppSetup.h"
#include "app/RewardServerSetup.h"

namespace app {

using server::RewardServer;
using server::ServerClock;

namespace {

constexpr int kDefaultPort = 8600;

int Fail(const std::string& message) {
    std::fprintf(stderr, "tapstack server: %s\n", message.c_str());
    return 2;
}

// Accepts text only when the whole of it is a number from lo to hi: "8600x" uses 4 of 5 characters
// and fails. out may already be changed on failure, so callers give up then.
bool ParseWhole(const std::string& text, long long lo, long long hi, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size() && out >= lo && out <= hi;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int RunServerMode(const CommandLine& cl) {
    RewardServer::Options options;
    if (std::string error =
            ReadRewardServerOptions(cl, cl.Get("data-dir", DefaultDataDir()), options);
        !error.empty())
        return Fail(error);
    if (cl.Has("print-rules")) {
        std::cout << options.rules.ToText() << std::endl;
        return 0;
    }
    long long port = kDefaultPort;
    if (auto text = cl.Get("port"); text && !ParseWhole(*text, 0, 65535, port))
        return Fail("--port needs a number from 0 to 65535, got \"" + *text + "\"");
    // Zero stands for no dump, which works because --dump accepts ids from 1 up.
    long long member = 0;
    if (auto text = cl.Get("dump"); text && !ParseWhole(*text, 1, INT64_MAX, member))
        return Fail("--dump needs a member id, got \"" + *text + "\"");

    // Worker threads are started with the stop signals blocked: the main thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server is made, as new threads inherit this mask. sigwait also needs
    // the signals blocked; one that arrives during start-up stays pending until then.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        if (member) {
            // The dump is taken at the time of the chosen clock, or of a default ServerClock when
            // no clock option was given. No server is started for it.
            auto dump = RewardServer::DumpFile(
                options.database, member,
                options.clock ? options.clock->Seconds() : ServerClock().Seconds());
            if (dump.is_null())
                return Fail("no member " + std::to_string(member) + " in " + options.database);
            std::cout << dump.dump(2) << std::endl;
            return 0;
        }
        RewardServer server(options);
        if (server.Bind(static_cast<int>(port)) < 0)
            return Fail("cannot listen on 127.0.0.1:" + std::to_string(port) +
                        " (is the port taken?)");
        server.Start();
        // Printed and flushed after Start, so a waiting script can take this line as the sign to
        // go on.
        std::cout << "reward server on " << server.BaseUrl() << ", database " << options.database
                  << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
        std::cout << "reward server stopped" << std::endl;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

}  // namespace app
