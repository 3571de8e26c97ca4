#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"

#include <chrono>

#include <openssl/rand.h>

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "Vantro/Scripts/VolcanicEngineManager.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Prefs.h"
#include "engine/Texts.h"

using engine::Log;
using engine::Prefs;
using vantro::VantroAdManager;
using vantro::VanTroCurrentcyAdSingle;
using vantro::VolcanicEngineManager;

namespace earning {

thread_local PostRequset* PostRequset::instance = nullptr;
thread_local bool PostRequset::replyIsLate_ = false;

namespace {
// Orders: what a server did with one of them is asked of its orders list, never by sending it
// again.
constexpr const char* kOrderPaths[] = {"/game/create", "/ingot/create"};

// The interface's language as an HTTP Accept-Language: a server that can answer in it writes
// the texts a player reads (refusals, progress words) in that language; one that cannot
// ignores the header.
std::string AcceptLanguage() {
    return engine::Texts::Language() == "en" ? "en" : "zh-CN";
}
}  // namespace

void PostRequset::Awake() {
    instance = this;
}

// Another object's Awake may already have taken the pointer, so it is cleared only while it still
// points here.
void PostRequset::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

std::string PostRequset::Post_URL() const {
    return VantroAdManager::showProductionEnvironment ? RewardServerSettings::ProductionBase()
                                                      : RewardServerSettings::TestBase();
}

// Built on first use and then kept, so the returned reference stays valid as long as this object
// does.
const InterfaceCommonParameters& PostRequset::CommonParameters() {
    if (!common_)
        common_ = InterfaceCommonParameters::FromDevice();
    return *common_;
}

void PostRequset::AddIdentity(Json& body) {
    const InterfaceCommonParameters& p = CommonParameters();
    body["app_id"] = p.app_id;
    body["version"] = p.version;
    body["version_name"] = p.version_name;
    body["device_id"] = p.device_id;
    body["model"] = p.model;
}

PostRequset::Json PostRequset::CommonBody(bool withToken) {
    Json body = Json::object();
    AddIdentity(body);
    body["smid"] = VanTroCurrentcyAdSingle().getSMID();
    if (withToken)
        body["token"] = Prefs::GetString(kTokenKey, "0");
    return body;
}

std::string PostRequset::PathOf(const std::string& url) {
    size_t scheme = url.find("://");
    size_t slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

void PostRequset::LogReply(const Origin& origin, const std::string& text) {
    // The reply text is logged with its token values hidden.
    Json parsed = Json::parse(text, nullptr, false);
    // Text that is not JSON cannot be redacted by key, so only its size is logged.
    if (parsed.is_discarded())
        Log::Debug("reply " + origin.path + ": " + std::to_string(text.size()) +
                   " bytes, not JSON");
    else
        Log::Debug("reply " + origin.path + ": " +
                   SecretRedaction::Redacted(std::move(parsed), {"token"}).dump());
}

void PostRequset::Unreadable(const Origin& origin, const std::string& why) {
    Log::Error("reply of " + origin.path + " cannot be read: " + why);
    engine::EventLog::Record(
        {{"reply", origin.path}, {"status", origin.status}, {"error", "unreadable: " + why}});
}

void PostRequset::HandlerFailed(const Origin& origin, const std::string& json,
                                std::exception_ptr failure) {
    std::string what = "an exception that is not a std::exception";
    // An exception_ptr can only be inspected by rethrowing it; the default text stays for types
    // outside std::exception.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // The message may quote the reply or the request: cut out every token it could hold.
    std::vector<std::string> secrets{Prefs::GetString(kTokenKey, "")};
    Json parsed = Json::parse(json, nullptr, false);
    // The redacted result is dropped: the call is made for the values it gathers in secrets.
    if (!parsed.is_discarded())
        SecretRedaction::Redacted(std::move(parsed), {"token"}, &secrets);
    Log::Error("the handler of the reply of " + origin.path + " failed: " +
               SecretRedaction::Scrubbed(what, secrets) + "; its post-callback is skipped");
}

std::string PostRequset::NewRequestId() {
    // A random UUID (version 4). The game's random generator is not used: it is seeded in
    // replays and must not be drawn on by the network.
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        Log::Error("no random bytes for a request id");
    // The high half of byte 6 becomes 4, the UUID version, and the low half is kept: 0xAB becomes
    // 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, the UUID variant: 0xFF becomes 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < sizeof bytes; ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 hex digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

void PostRequset::SendTask(std::shared_ptr<const Request> request) {
    if (engine::EventLog::Recording()) {
        Json body = Json::parse(request->body, nullptr, false);
        engine::EventLog::Record(
            {{"request", request->path},
             {"body", body.is_discarded()
                          ? Json(nullptr)
                          : SecretRedaction::Redacted(std::move(body), request->secretKeys)}});
    }
    engine::Http::Post(
        request->url, request->body,
        {{"Content-Type", "application/json"},
         {kRequestIdHeader, request->id},
         {"Accept-Language", AcceptLanguage()}},
        [request](const engine::HttpResponse& r) {
            PostRequset* self = instance;
            if (!self)
                return;  // the host is gone: nobody is left to hear the reply
            Log::Debug("http status " + std::to_string(r.status) + " " + request->path);
            if (!r.transportOk || r.status >= 400) {
                self->Failed(request, r);
                return;
            }
            Finish(*request);
            replyIsLate_ = request->progress->givenUp;
            const bool handled = request->analyse(r.body, r.status);
            replyIsLate_ = false;
            if (!handled)
                GiveUp(*request, true);
        });
}

bool PostRequset::ResentOnceSent(const std::string& path) {
    for (const char* order : kOrderPaths)
        if (path == order)
            return false;
    return true;
}

void PostRequset::Failed(std::shared_ptr<const Request> request,
                         const engine::HttpResponse& response) {
    const std::string error = response.transportOk ? "" : response.error;
    const bool mayHaveReached = response.requestSent;
    const bool retry =
        RePostTime < kMaxRetries && (!mayHaveReached || ResentOnceSent(request->path));
    engine::EventLog::Record(
        {{"reply", request->path},
         {"status", response.status},
         {"error", error.empty() ? "HTTP " + std::to_string(response.status) : error},
         {"retry", retry}});
    if (retry) {
        ++RePostTime;
        SendTask(std::move(request));
        return;
    }
    Log::Warn("request " + request->path +
              (RePostTime < kMaxRetries ? " given up: it may have reached the server"
                                        : " given up after its retries"));
    Finish(*request);
    GiveUp(*request, mayHaveReached);
}

void PostRequset::Finish(const Request& request) {
    request.progress->finished = true;
}

void PostRequset::GiveUp(const Request& request, bool mayHaveReached) {
    // Once the budget has released the level, a later end must not release locks taken since.
    if (request.progress->givenUp)
        return;
    request.progress->givenUp = true;
    PostServices& services = PostServices::Get();
    services.releaseHeldLocks();
    services.requestGaveUp({request.path, request.id, mayHaveReached});
}

void PostRequset::StartBudget(const std::shared_ptr<Request>& request) {
    const double seconds = RewardServerSettings::LevelWaitSeconds();
    // An order holds no level: it is settled from its orders list instead.
    if (seconds > 0 && ResentOnceSent(request->path) && PostServices::Get().holdsLevel() &&
        gameObject)
        gameObject->StartTask(Budget(request, seconds));
}

engine::Task PostRequset::Budget(std::shared_ptr<const Request> request, double seconds) {
    // The budget is spent when both its game time and its real time have passed: a game paused
    // in the background spends none of it, and a headless run that passes game time in a moment
    // does not give up a request before the network has had the time to answer it.
    const auto sent = std::chrono::steady_clock::now();
    co_await engine::Wait(seconds);
    co_await engine::WaitUntil([sent, seconds] {
        return std::chrono::steady_clock::now() - sent >= std::chrono::duration<double>(seconds);
    });
    if (request->progress->finished)
        co_return;
    Log::Warn("request " + request->path + " took longer than " + std::to_string(seconds) +
              " s: the level goes on without it");
    GiveUp(*request, true);
}

void PostRequset::CommonPostCallback(const std::optional<ReplyCommon>& common,
                                     const std::string& message) {
    if (!common)
        return;
    if (!common->anas.is_null())
        VolcanicEngineManager::ReportEventMap(common->anas);
    StoreAFSwitch(*common, message);
}

void PostRequset::StoreAFSwitch(const ReplyCommon& common, const std::string& message) {
    if (!common.af_switch) {
        Log::Warn("reply without \"af_switch\": the stored flag is kept");
        return;
    }
    if (!PostServices::Get().storeAFSwitch(*common.af_switch))
        Log::Error("no CheatUser to store \"af_switch\"");
    if (*common.af_switch == 0)
        PostServices::Get().showToast(message);
}

}  // namespace earning
