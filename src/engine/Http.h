#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The outcome of one HTTP exchange. `transportOk` is false when no reply was read at all
// (no connection, reset, name lookup, time-out …); `error` then says why.
struct HttpResponse {
    bool transportOk = false;
    long status = 0;
    std::string body;
    std::string error;
    // Whether any byte of the request went out: false for a failure before sending (no
    // connection, name lookup), which the server cannot have acted on.
    bool requestSent = false;
};

// Asynchronous HTTP on libcurl's multi interface. Nothing here blocks: Poll(), which the frame
// loop calls once per frame, moves every transfer on and runs the callbacks of those that have
// finished, on the main thread; a handler that throws is logged and the others still run. TLS
// peers and host names are always verified. Every transfer has a connect and a total time-out,
// so a server that never answers ends as a transport failure, and a reply larger than
// kMaxReplyBytes ends as one too. Only https to another machine goes through a proxy, and only
// when the environment names one (https_proxy, ALL_PROXY, NO_PROXY); plain http and requests
// to this machine never do.
class Http {
  public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr double kDefaultConnectTimeout = 10.0;
    static constexpr double kDefaultTotalTimeout = 30.0;
    static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;

    // POSTs `body` as raw bytes with the given headers.
    static uint64_t Post(const std::string& url, std::string body, const Headers& headers,
                         Callback done);
    // GETs the address with the User-Agent header.
    static uint64_t Get(const std::string& url, const std::string& userAgent, Callback done);
    // Bounds of one transfer below the common ones: a reply longer than `maxBytes` and a
    // transfer that takes longer than `totalSeconds` (when above 0) end as transport failures.
    struct Limits {
        size_t maxBytes = kMaxReplyBytes;
        double totalSeconds = 0;
    };
    // GETs the address within the limits.
    static uint64_t Get(const std::string& url, const std::string& userAgent, const Limits& limits,
                        Callback done);

    // Frame loop side: runs the transfers and completes those that are done.
    static void Poll();
    // Waits in real time, at most `seconds`, for activity on the transfers (for waits that let
    // game time stand still); returns at once when nothing is in flight.
    static void WaitForActivity(double seconds);
    static size_t InFlight();
    // Drops every transfer without calling back (end of the app).
    static void CancelAll();

    // Time-outs in seconds for the transfers started from now on.
    static void SetTimeouts(double connectSeconds, double totalSeconds);
    static double TotalTimeout();
};

}  // namespace engine
