#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/FaultPlan.h"
#include "server/GroupCommit.h"
#include "server/HttpListener.h"
#include "server/RewardRules.h"
#include "server/RewardStore.h"
#include "server/ServerClock.h"

namespace server {

// The development reward server: the 18 POST paths of the game's reward-server client over
// HTTP on loopback (HttpListener: slow or oversized clients hold no worker), the economy of its
// rules, each request atomic in a savepoint of its own and answered once its commit is on disk
// (requests arriving together share the commit), replies kept per X-Request-Id so that a retried
// request gets its first reply, and faults played on demand. GET /avatar/N.png serves the avatars
// and GET /admin/member/N a member's dump. One log line per request, never with the token.
class RewardServer {
  public:
    struct Options {
        std::string database;  // the SQLite file
        RewardRules rules;
        std::string faultsFile;  // empty: no faults
        uint64_t seed = 0;
        bool seeded = false;                 // else the generator is seeded from the system
        std::shared_ptr<ServerClock> clock;  // default: the machine's local time
        std::function<void(const std::string&)> log;  // default: standard error
        int threads = 64;
        HttpListener::Limits http;  // time-outs and caps of the HTTP side (its threads: above)
    };
    // One answer of Handle.
    struct Answer {
        int status = 200;
        std::string body;
        int64_t memberId = 0;
        int code = 0;
        bool repeated = false;  // the kept reply of a request id seen before
    };

    // Opens the database; throws std::runtime_error with the reason.
    explicit RewardServer(Options options);
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port); the port, or -1 when it is taken.
    int Bind(int port);
    // Serves on a thread of its own after Bind, until Stop.
    void Start();
    // Serves on the calling thread after Bind, until Stop.
    void Serve();
    // Stops serving; requests held by a "hang" fault are let go. Idempotent.
    void Stop();
    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Answers one POST as the HTTP layer does, faults aside. `host` is the Host header. When
    // `gone` says the client has gone by the time the work is done, the work is undone.
    // `language` is the Accept-Language header: texts a player reads come in English for one
    // that starts with "en", else in Chinese.
    Answer Handle(const std::string& path, const std::string& body, const std::string& requestId,
                  const std::string& host, const std::function<bool()>& gone = {},
                  const std::string& language = "");
    // The clock by which its days run (Options::clock, or the machine's).
    ServerClock& Clock() { return *options_.clock; }
    // A member's balances, counters and orders (null when unknown).
    nlohmann::ordered_json Dump(int64_t memberId);
    // The same from a database file that a running server may be writing: read in one read
    // transaction of its own, without the write lock. Throws std::runtime_error with the reason.
    static nlohmann::ordered_json DumpFile(const std::string& database, int64_t memberId,
                                           int64_t now);

    // The envelope of a reply without data: a failure with its code and message.
    static std::string ErrorReply(int code, const std::string& message, int64_t time);

  private:
    HttpListener::Response Post(const HttpListener::Request& req,
                                const std::function<bool()>& gone);
    HttpListener::Response Get(const HttpListener::Request& req);
    static HttpListener::Limits ListenerLimits(const Options& options);
    void Log(const std::string& line);
    std::string PublicBase(const std::string& host) const;
    // Waits `ms` or until Stop; false when stopped.
    bool Pause(int ms);

    Options options_;
    std::unique_ptr<HttpListener> http_;
    std::thread thread_;
    int port_ = -1;

    RewardStore store_;
    GroupCommit commits_;     // the only way to the store: one batch of requests at a time
    std::mt19937_64 random_;  // used by the requests' work, so one at a time too
    uint64_t handled_ = 0;

    FaultPlan faults_;
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
};

}  // namespace server
