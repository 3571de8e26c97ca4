#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/InterfaceCommonParameters.h"
#include "OnlineEarningFramework/Scripts/Post/RecordWriter.h"
#include "OnlineEarningFramework/Scripts/Post/ReplyCommon.h"
#include "OnlineEarningFramework/Scripts/Post/ReplyReader.h"
#include "OnlineEarningFramework/Scripts/Post/SecretRedaction.h"
#include "engine/Component.h"
#include "engine/EventLog.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Task.h"

namespace earning {

// The request machinery of the reward-server client: one POST of a JSON body per request, the
// shared retry rule, the reply mapping and the common post-callback. Lives on the host object
// (WWWManager) as the class-wide `instance`.
//
// Retries: `RePostTime` is one counter for every request. A new request resets it to 0; each
// failure (transport error, time-out, HTTP status 400 or above) below 4 raises it and sends the
// same body again at once, with the same "X-Request-Id". An order ("/game/create",
// "/ingot/create") is sent again only when it failed before any byte went out: once it may have
// reached the server it is given up at once, and its caller settles it from the orders list,
// since a server need not tell a repeated order from a new one. After the last failure — and
// after a reply that cannot be read — no handler runs and the two stored locks are released: a
// held end-of-level check ("CanICheckEndGame" 0) is set to 1 and the running game scene asked to
// check again, and a pending envelope offer ("CanIPopupSomeHOngbao" 1) is cleared.
//
// A request sent while the level waits on it (PostServices::holdsLevel) has a budget of game
// time and real time alike (RewardServerSettings::LevelWaitSeconds): once both have passed the
// request counts as given up
// for the level, and it goes on in the background; a reply that comes later is still handled,
// with ReplyIsLate() true while its handlers run.
class PostRequset : public engine::Behaviour {
  public:
    using Json = nlohmann::ordered_json;

    static thread_local PostRequset* instance;
    static constexpr int kMaxRetries = 4;
    // The stored login token: a credential, never logged or shown.
    static constexpr const char* kTokenKey = "localToken";

    int RePostTime = 0;

    void Awake() override;
    void OnDestroy() override;

    // The base address for the next request: production or test, as the advert facade's
    // server switch says at this moment.
    std::string Post_URL() const;
    // A body with the common keys in order: "app_id", "version", "version_name", "device_id",
    // "model", "smid" (a fresh native bridge's), and "token" (stored "localToken", default "0")
    // when `withToken`.
    Json CommonBody(bool withToken);
    // Adds the identity keys of the run, without "smid" and "token".
    void AddIdentity(Json& body);
    const InterfaceCommonParameters& CommonParameters();

    // Starts one request of `postBytes` to `url`. `callback` (the caller's) and then
    // `postCallback` (the endpoint's) get the reply record; either may be empty. Values of the
    // body keys in `secretKeys` never appear in a record or log. Every attempt of the request
    // carries the same new "X-Request-Id", so that a server can tell a retry from a new request.
    template <class Record>
    void NowRequestPost(const std::string& url, std::string postBytes,
                        std::function<void(const Record&)> callback,
                        std::function<void(const Record&)> postCallback,
                        std::vector<std::string> secretKeys = {"token"}) {
        auto request = std::make_shared<Request>();
        request->url = url;
        request->path = PathOf(url);
        request->id = NewRequestId();
        request->body = std::move(postBytes);
        request->secretKeys = std::move(secretKeys);
        request->progress = std::make_shared<Progress>();
        request->analyse = [callback = std::move(callback), postCallback = std::move(postCallback),
                            path = request->path](const std::string& text, long status) {
            return JsonAnalysis<Record>(text, callback, postCallback, {path, status});
        };
        RePostTime = 0;
        lastRequestId_ = request->id;
        StartBudget(request);
        SendTask(std::move(request));
    }

    // The "X-Request-Id" of the request started last.
    const std::string& LastRequestId() const { return lastRequestId_; }
    // Whether the reply being handled came after its request's budget was spent.
    static bool ReplyIsLate() { return replyIsLate_; }
    // Whether a request to `path` is sent again after a failure that may have reached the
    // server: every path but the two orders.
    static bool ResentOnceSent(const std::string& path);

    // The header that names one request across its retries; every request also carries
    // "Accept-Language" with the interface's language.
    static constexpr const char* kRequestIdHeader = "X-Request-Id";

    // Where a reply came from, for its record in the event log.
    struct Origin {
        std::string path;
        long status = 0;
    };
    // Maps the reply text onto the record and runs the handlers, the caller's first. False
    // when the reply cannot be read (nothing run) or a handler threw (logged without secrets;
    // the post-callback is then skipped).
    template <class Record>
    static bool JsonAnalysis(const std::string& json,
                             const std::function<void(const Record&)>& callback,
                             const std::function<void(const Record&)>& postCallback,
                             const Origin& origin) {
        Record record;
        try {
            ReplyReader::CheckNesting(json);  // before anything below walks the text
            LogReply(origin, json);
            record = ReplyReader::Map<Record>(json);
        } catch (const ReplyReader::Unreadable& e) {
            Unreadable(origin, e.what());
            return false;
        }
        if (engine::EventLog::Recording())
            engine::EventLog::Record(
                {{"reply", origin.path},
                 {"status", origin.status},
                 {"record", SecretRedaction::Redacted(RecordWriter::Write(record), {"token"})}});
        try {
            if (callback)
                callback(record);
            if (postCallback)
                postCallback(record);
        } catch (...) {
            HandlerFailed(origin, json, std::current_exception());
            return false;
        }
        return true;
    }

    // The steps every reply runs after the caller's handler: the analytics events of "anas",
    // "AFSwitch" from "af_switch", and a toast of the server's message when it is 0. A reply
    // without "common" skips them.
    static void CommonPostCallback(const std::optional<ReplyCommon>& common,
                                   const std::string& message);
    // Stores "af_switch" and shows the toast when it is 0 (the last two common steps); a
    // "common" without "af_switch" leaves the stored flag as it is.
    static void StoreAFSwitch(const ReplyCommon& common, const std::string& message);

  private:
    // What happened to a request so far, shared by its attempts and its budget.
    struct Progress {
        bool finished = false;
        // Given up for its caller: after its last failure, or when its budget was spent.
        bool givenUp = false;
    };
    struct Request {
        std::string url;
        std::string path;
        std::string id;
        std::string body;
        std::vector<std::string> secretKeys;
        std::shared_ptr<Progress> progress;
        std::function<bool(const std::string& text, long status)> analyse;
    };
    static std::string PathOf(const std::string& url);
    static void LogReply(const Origin& origin, const std::string& text);
    static void Unreadable(const Origin& origin, const std::string& why);
    static void HandlerFailed(const Origin& origin, const std::string& json,
                              std::exception_ptr failure);
    static std::string NewRequestId();
    void SendTask(std::shared_ptr<const Request> request);
    void Failed(std::shared_ptr<const Request> request, const engine::HttpResponse& response);
    // The request ends without a reply for its caller (unless its budget already said so).
    static void GiveUp(const Request& request, bool mayHaveReached);
    static void Finish(const Request& request);
    void StartBudget(const std::shared_ptr<Request>& request);
    static engine::Task Budget(std::shared_ptr<const Request> request, double seconds);

    static thread_local bool replyIsLate_;
    std::string lastRequestId_;

    std::optional<InterfaceCommonParameters> common_;
};

}  // namespace earning
