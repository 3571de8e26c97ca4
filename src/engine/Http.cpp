#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "engine/Log.h"
#include "engine/TrustStore.h"

namespace engine {

namespace {

// Owns what curl only points to during a request: the header list, the request body and the reply
// buffer reached through Collect. It must therefore stay at one address until its handle has left
// the multi handle, which is why it is held by unique_ptr.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string replyBody;
    size_t maxBytes = Http::kMaxReplyBytes;
    bool tooLarge = false;
    Http::Callback done;

    ~Transfer() {
        if (headers)
            curl_slist_free_all(headers);
        if (easy)
            curl_easy_cleanup(easy);
    }
};

// One multi handle per thread, like the rest of the frame loop's state. There is no cap on
// connections per host: the game's requests run at once, and a reward must not wait behind
// requests that hang.
struct State {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    uint64_t nextId = 1;
    double connectTimeout = Http::kDefaultConnectTimeout;
    double totalTimeout = Http::kDefaultTotalTimeout;

    State() {
        // Each thread builds its own State, but curl's global setup belongs to the process and
        // must run once.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }
    ~State() {
        Clear();
        curl_multi_cleanup(multi);
    }
    // Handles leave the multi handle before the transfers are destroyed, since ~Transfer cleans up
    // the easy handle.
    void Clear() {
        for (auto& [easy, t] : transfers)
            curl_multi_remove_handle(multi, easy);
        transfers.clear();
    }
};

State& S() {
    thread_local State state;
    return state;
}

// Appends to the reply; a reply that outgrows the cap ends the transfer (curl then reports a
// write error).
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // A reply of exactly maxBytes passes: with a cap of 100 and 90 held, a chunk of 10 is kept and
    // one of 11 refused.
    if (t->replyBody.size() + bytes > t->maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->replyBody.append(data, bytes);
    return bytes;
}

bool IsLoopbackHost(std::string host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Whether a transfer to `url` may go through a proxy that the environment names: only https
// to another machine. Plain http would hand the body, login token and all, to the proxy in
// the clear and take its forged replies; a request to this machine has no reason to leave it.
bool MayUseProxy(const std::string& url) {
    CURLU* parts = curl_url();
    if (!parts)
        return false;
    bool allowed = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK)
        allowed = std::string(scheme) == "https" && !IsLoopbackHost(host);
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parts);
    return allowed;
}

// Rounds to the nearest millisecond, so 0.0016 gives 2. Zero or less gives 0, which curl takes as
// no limit for the total time and as its own default for the connect time.
long Millis(double seconds) {
    return seconds <= 0 ? 0 : static_cast<long>(seconds * 1000.0 + 0.5);
}

// Sets up the transfer (`configure` adds the method's options) and hands it to the multi
// handle; every option is in place before the transfer can start.
template <typename Configure>
uint64_t Start(std::unique_ptr<Transfer> t, const std::string& url, Configure configure) {
    State& s = S();
    CURL* easy = curl_easy_init();
    if (!easy) {
        Log::Error("http: no transfer handle for " + url);
        return 0;
    }
    t->easy = easy;
    t->id = s.nextId++;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    TrustStore::Apply(easy);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(s.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(s.totalTimeout));
    if (!MayUseProxy(url))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // also past http_proxy and ALL_PROXY
    configure(*t);
    uint64_t id = t->id;
    s.transfers.emplace(easy, std::move(t));
    curl_multi_add_handle(s.multi, easy);
    return id;
}

curl_slist* HeaderList(const Http::Headers& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    return list;
}

}  // namespace

uint64_t Http::Post(const std::string& url, std::string body, const Headers& headers,
                    Callback done) {
    auto t = std::make_unique<Transfer>();
    t->requestBody = std::move(body);
    t->headers = HeaderList(headers);
    t->done = std::move(done);
    return Start(std::move(t), url, [](Transfer& x) {
        curl_easy_setopt(x.easy, CURLOPT_POST, 1L);
        // Curl keeps this pointer without copying, so it must point into the Transfer. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(x.easy, CURLOPT_POSTFIELDS, x.requestBody.data());
        curl_easy_setopt(x.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(x.requestBody.size()));
    });
}

uint64_t Http::Get(const std::string& url, const std::string& userAgent, Callback done) {
    return Get(url, userAgent, Limits{}, std::move(done));
}

uint64_t Http::Get(const std::string& url, const std::string& userAgent, const Limits& limits,
                   Callback done) {
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->maxBytes = std::min(limits.maxBytes, kMaxReplyBytes);
    return Start(std::move(t), url, [&userAgent, &limits](Transfer& x) {
        curl_easy_setopt(x.easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(x.easy, CURLOPT_USERAGENT, userAgent.c_str());
        // A request can only shorten the thread's limit: with 30 seconds set, 5 applies and 60 is
        // ignored.
        if (limits.totalSeconds > 0 && limits.totalSeconds < S().totalTimeout)
            curl_easy_setopt(x.easy, CURLOPT_TIMEOUT_MS, Millis(limits.totalSeconds));
    });
}

void Http::Poll() {
    State& s = S();
    if (s.transfers.empty())
        return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    // Finished transfers are taken out first: their callbacks may start new ones.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        auto it = s.transfers.find(msg->easy_handle);
        if (it == s.transfers.end())
            continue;
        HttpResponse r;
        const CURLcode result = msg->data.result;
        r.transportOk = result == CURLE_OK;
        long requestBytes = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_REQUEST_SIZE, &requestBytes);
        r.requestSent = r.transportOk || requestBytes > 0;
        if (r.transportOk)
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
        else if (it->second->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            r.error = "reply larger than " + std::to_string(it->second->maxBytes) + " bytes";
        else
            r.error = curl_easy_strerror(result);
        curl_multi_remove_handle(s.multi, msg->easy_handle);
        if (!it->second->tooLarge)
            r.body = std::move(it->second->replyBody);
        finished.emplace_back(std::move(it->second), std::move(r));
        s.transfers.erase(it);
    }
    // One failing handler must not keep the others of this frame from running.
    for (auto& [t, r] : finished) {
        if (!t->done)
            continue;
        try {
            t->done(r);
        } catch (const std::exception& e) {
            Log::Error("http: the handler of transfer " + std::to_string(t->id) +
                       " failed: " + e.what());
        } catch (...) {
            Log::Error("http: the handler of transfer " + std::to_string(t->id) + " failed");
        }
    }
}

// Only waits, up to the given time; Poll must follow to move data and run callbacks.
void Http::WaitForActivity(double seconds) {
    State& s = S();
    if (s.transfers.empty())
        return;
    int ready = 0;
    curl_multi_poll(s.multi, nullptr, 0, static_cast<int>(Millis(seconds)), &ready);
}

size_t Http::InFlight() {
    return S().transfers.size();
}

// Drops pending transfers without running their callbacks. Called from a callback, it does not
// reach others already finished in the same Poll, which still run.
void Http::CancelAll() {
    S().Clear();
}

// Applies to transfers started afterwards; those in flight keep the limits they were given.
void Http::SetTimeouts(double connectSeconds, double totalSeconds) {
    S().connectTimeout = connectSeconds;
    S().totalTimeout = totalSeconds;
}

double Http::TotalTimeout() {
    return S().totalTimeout;
}

}  // namespace engine
