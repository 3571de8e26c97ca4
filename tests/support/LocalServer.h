#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// An HTTP server on 127.0.0.1 (an ephemeral port) inside the test process: it records every
// request and plays scripted replies: a normal reply (with a length or chunked), a connection
// dropped mid-reply, a slow reply, or no reply at all until the server stops.
class LocalServer {
  public:
    enum class Mode { Reply, Drop, Hang };
    struct Script {
        Mode mode = Mode::Reply;
        int status = 200;
        std::string body = "{}";
        int delayMs = 0;
        bool chunked = false;  // sent without a length, in chunks
    };
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string contentType;
        std::string userAgent;
        std::string requestId;       // the "X-Request-Id" header
        std::string acceptLanguage;  // the "Accept-Language" header
    };

    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // "http://127.0.0.1:PORT".
    std::string BaseUrl() const;
    // The reply for every request that has nothing queued.
    void Always(Script script);
    // The next reply for `path` (first in, first out), before the default.
    void Queue(const std::string& path, Script script);
    std::vector<Received> Requests() const;
    std::vector<Received> RequestsTo(const std::string& path) const;

    static Script Json(std::string body, int status = 200) {
        return {Mode::Reply, status, std::move(body), 0};
    }
    static Script Status(int status) { return {Mode::Reply, status, "{}", 0}; }
    static Script Drop() { return {Mode::Drop, 200, "", 0}; }
    static Script Hang() { return {Mode::Hang, 200, "", 0}; }
    static Script Chunked(std::string body) { return {Mode::Reply, 200, std::move(body), 0, true}; }
    static Script Slow(int delayMs, std::string body = "{}") {
        return {Mode::Reply, 200, std::move(body), delayMs};
    }

  private:
    Script Next(const std::string& path);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    Script default_;
    std::map<std::string, std::deque<Script>> queued_;
    std::vector<Received> received_;
};
