#include "server/RewardServer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <regex>

#include "server/AvatarArt.h"
#include "server/EndpointTable.h"
#include "server/EnvelopeEndpoints.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

constexpr size_t kMaxBody = 64 * 1024;
// What the HTTP layer reads at the most: a body between the two gets a reply with its code, a
// larger one HTTP status 413.
constexpr size_t kMaxRead = 4 * kMaxBody;
constexpr size_t kMaxRequestId = 128;
constexpr int64_t kKeepRepliesSeconds = 3600;
constexpr uint64_t kForgetEvery = 256;
// The status a request is logged with when its client went before its reply was ready.
constexpr int kClientGone = 499;

std::string TwoDigits(int v) {
    char t[8];
    std::snprintf(t, sizeof t, "%02d", v);
    return t;
}

// Zero padding gives 2024-03-07 rather than 2024-3-7. The store compares days as plain text, so
// stored days and looked-up days must be written alike.
std::string DayOf(const engine::DateTime& d) {
    return std::to_string(d.year) + "-" + TwoDigits(d.month) + "-" + TwoDigits(d.day);
}

std::string TextOf(const engine::DateTime& d) {
    return DayOf(d) + " " + TwoDigits(d.hour) + ":" + TwoDigits(d.minute) + ":" +
           TwoDigits(d.second);
}

// Whether an Accept-Language header puts English first ("en", "en-GB", "en;q=0.9, zh").
bool AsksForEnglish(const std::string& header) {
    std::string first = header.substr(0, header.find_first_of(",;"));
    first.erase(0, first.find_first_not_of(' '));
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return first.rfind("en", 0) == 0 && (first.size() == 2 || first[2] == '-' || first[2] == ' ');
}

// The ordered JSON type keeps the keys in the order they are set here. There is no "data" key yet;
// Handle adds it when the endpoint returned some.
Json Envelope(int code, const std::string& message, int64_t time, int afSwitch, Json anas) {
    Json reply;
    reply["code"] = code;
    reply["time"] = static_cast<int32_t>(time);
    reply["message"] = message;
    reply["aduit"] = 0;
    reply["common"] = {{"af_switch", afSwitch}, {"anas", std::move(anas)}};
    return reply;
}

// Who asks, as kept with its reply: a digest, so that the table of kept replies holds no token.
std::string CallerOf(const EndpointTable::Endpoint& endpoint, const nlohmann::json& body,
                     const std::string& text) {
    const std::string identity =
        endpoint.callerByBody ? "body:" + text : "token:" + body.value("token", std::string());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(identity.data(), identity.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("no SHA-256 digest");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// A path as the log shows it: control characters (a decoded %0A among them) as \xNN, so that
// no request can write a line of its own into the log.
std::string ForLog(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The dot belongs to the prefix test, so the whole 127.x.x.x block passes. The last form is how an
// IPv6 socket reports an IPv4 client at 127.0.0.1.
bool Loopback(const std::string& address) {
    return address.rfind("127.", 0) == 0 || address == "::1" || address == "::ffff:127.0.0.1";
}

}  // namespace

RewardServer::RewardServer(Options options)
    : options_(std::move(options)),
      http_(std::make_unique<HttpListener>(
          ListenerLimits(options_),
          [this](const HttpListener::Request& req, const std::function<bool()>& gone) {
              return req.method == "POST" ? Post(req, gone) : Get(req);
          })),
      store_(options_.database),
      commits_(store_.Database()),
      random_(options_.seeded ? options_.seed : std::random_device{}()),
      faults_(options_.faultsFile, options_.seeded ? options_.seed + 1 : std::random_device{}()) {
    if (!options_.clock)
        options_.clock = std::make_shared<ServerClock>();
}

// Destroying a std::thread that is still joinable would end the process, so Stop joins it first.
RewardServer::~RewardServer() {
    Stop();
}

std::string RewardServer::ErrorReply(int code, const std::string& message, int64_t time) {
    return Envelope(code, message, time, 1, Json::array()).dump();
}

// Pool threads call this at the same time, so a callback in Options::log must cope with concurrent
// calls.
void RewardServer::Log(const std::string& line) {
    if (options_.log)
        options_.log(line);
    else
        std::cerr << line + "\n";
}

std::string RewardServer::PublicBase(const std::string& host) const {
    // The address the client used, so that the avatar addresses work for it; anything odd in
    // the header falls back to the bound address.
    const size_t colon = host.find(':');
    const std::string name = host.substr(0, colon);
    const std::string port = colon == std::string::npos ? "" : host.substr(colon + 1);
    const bool plain =
        !name.empty() && host.size() < 256 &&
        name.find_first_not_of(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-") ==
            std::string::npos &&
        (colon == std::string::npos || (!port.empty() && port.size() <= 5 &&
                                        port.find_first_not_of("0123456789") == std::string::npos));
    return plain ? "http://" + host : BaseUrl();
}

RewardServer::Answer RewardServer::Handle(const std::string& path, const std::string& text,
                                          const std::string& requestId, const std::string& host,
                                          const std::function<bool()>& gone,
                                          const std::string& language) {
    const EndpointTable::Endpoint* endpoint = EndpointTable::Find(path);
    if (!endpoint)
        return {404, "", 0, 0, false};
    const int64_t now = options_.clock->Seconds();
    auto refuse = [now](int code, const std::string& message) {
        return Answer{200, ErrorReply(code, message, now), 0, code, false};
    };
    if (text.size() > kMaxBody)
        return refuse(ReplyCode::kMalformed, "the body is longer than 64 KiB");
    if (requestId.size() > kMaxRequestId)
        return refuse(ReplyCode::kMalformed, "X-Request-Id is longer than 128 characters");
    nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    if (body.is_discarded())
        return refuse(ReplyCode::kMalformed, "the body is not JSON");
    if (std::string problem = EndpointTable::Problem(*endpoint, body); !problem.empty())
        return refuse(ReplyCode::kMalformed, problem);
    if (body["app_id"].get<int64_t>() != options_.rules.app_id)
        return refuse(ReplyCode::kWrongApp, "\"app_id\" " + body["app_id"].dump() +
                                                " is not this game's (" +
                                                std::to_string(options_.rules.app_id) + ")");

    const engine::DateTime at = engine::DateTime::FromSeconds(now);
    Answer answer;
    // Runs in the request's own savepoint; true keeps what it did.
    const std::string caller = requestId.empty() ? "" : CallerOf(*endpoint, body, text);
    auto work = [&]() -> bool {
        if (!requestId.empty())
            if (auto kept = store_.KeptReply(requestId, path)) {
                // Only its own caller gets a kept reply back: it may hold a token.
                if (kept->caller != caller) {
                    answer = refuse(ReplyCode::kMalformed,
                                    "X-Request-Id names a request of another caller");
                    return false;
                }
                answer = {200, kept->reply, 0, 0, true};
                return true;
            }
        std::optional<RewardStore::Member> member;
        if (auto token = body.find("token"); token != body.end())
            member = store_.MemberByToken(token->get<std::string>());
        if (endpoint->needsMember && !member) {
            answer = refuse(ReplyCode::kNotLoggedIn, "not logged in");
            return false;
        }
        EndpointCall call{store_, options_.rules, now,       DayOf(at),        TextOf(at),
                          body,   member,         requestId, PublicBase(host), random_};
        call.english = AsksForEnglish(language);
        EndpointReply reply = endpoint->handle(call);
        if (reply.code == ReplyCode::kMalformed) {
            answer = refuse(reply.code, reply.message);
            return false;
        }
        const bool flagged = EnvelopeEndpoints::Flagged(call);
        const bool refused = reply.code != 0;
        // A refusal reaches the player only as the toast the game shows for af_switch 0.
        const int afSwitch =
            flagged || (refused && options_.rules.withdrawals.refusal_toast) ? 0 : 1;
        std::string message = refused   ? reply.message
                              : flagged ? options_.rules.anti_fraud.message
                                        : "ok";
        Json envelope = Envelope(reply.code, message, now, afSwitch, std::move(call.anas));
        if (reply.data)
            envelope["data"] = std::move(*reply.data);
        std::string out = envelope.dump();
        if (member)
            store_.SaveMember(*member);
        if (!requestId.empty())
            store_.KeepReply(requestId, path, caller, out, now);
        if (++handled_ % kForgetEvery == 0)
            store_.ForgetRepliesBefore(now - kKeepRepliesSeconds);
        if (gone && gone()) {
            // Nobody is left to hear that it was done: a credit the player never saw is
            // not made.
            answer = {kClientGone, "", member ? member->id : 0, reply.code, false};
            return false;
        }
        answer = {200, std::move(out), member ? member->id : 0, reply.code, false};
        return true;
    };
    try {
        // The answer leaves only once what it tells is on disk.
        if (commits_.Run(work))
            return answer;
        Log("reward server: " + ForLog(path) + ": the database could not commit");
    } catch (const std::exception& e) {
        Log("reward server: " + ForLog(path) + " failed: " + e.what());
    }
    return refuse(ReplyCode::kServerError, "server error");
}

nlohmann::ordered_json RewardServer::Dump(int64_t memberId) {
    nlohmann::ordered_json out;
    // Through the batches: the store's connection is theirs. It only reads.
    auto work = [&] {
        out = store_.Dump(memberId, options_.clock->Seconds());
        return true;
    };
    if (!commits_.Run(work))
        throw std::runtime_error("the database could not commit");
    return out;
}

nlohmann::ordered_json RewardServer::DumpFile(const std::string& database, int64_t memberId,
                                              int64_t now) {
    if (!std::filesystem::exists(database))
        return nullptr;  // no database, no members
    try {
        RewardStore store(database, true);
        store.Database().Exec("BEGIN");
        nlohmann::ordered_json out = store.Dump(memberId, now);
        store.Database().Exec("COMMIT");
        return out;
    } catch (const SqlDatabase::Failure&) {
        // A database of an earlier version lacks columns: opened for writing, it gains them.
        RewardStore upgraded(database);
        return upgraded.Dump(memberId, now);
    }
}

bool RewardServer::Pause(int ms) {
    std::unique_lock lock(stopMutex_);
    // wait_for returns the predicate's value, true once Stop has begun, hence the negation. The
    // predicate also covers a Stop that came before the wait.
    return !stopped_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

HttpListener::Response RewardServer::Post(const HttpListener::Request& req,
                                          const std::function<bool()>& gone) {
    using Kind = FaultPlan::Fault::Kind;
    HttpListener::Response res;
    const auto start = Clock::now();
    FaultPlan::Fault fault = faults_.Pick(req.path);
    std::string faultName;
    if (fault.delayMs > 0 && !Pause(fault.delayMs))
        return {503, "text/plain", "stopping"};
    Answer answer;
    if (fault.kind == Kind::Hang) {
        Log("POST " + ForLog(req.path) + " held (fault hang)");
        std::unique_lock lock(stopMutex_);
        stopped_.wait(lock, [this] { return stopping_; });
        return {503, "text/plain", "stopping"};
    }
    if (fault.kind == Kind::Status) {
        answer.status = fault.status;
        answer.body =
            ErrorReply(ReplyCode::kServerError, "injected fault", options_.clock->Seconds());
        faultName = " fault=status";
    } else {
        answer = Handle(req.path, req.body, req.Header("x-request-id"), req.Header("host"), gone,
                        req.Header("accept-language"));
    }
    res.status = answer.status;
    res.body = answer.body;
    if (fault.kind == Kind::Drop) {
        // The work is done and committed; the reply announces its length and breaks off
        // halfway, as a lost connection would.
        faultName = " fault=drop";
        res.cutAfter = res.body.size() / 2;
    } else if (fault.kind == Kind::Garbage) {
        faultName = " fault=garbage";
        res.body = "<html>\x01\x02 not json";
    } else if (fault.kind == Kind::NoData && answer.status == 200) {
        faultName = " fault=no_data";
        Json reply = Json::parse(answer.body, nullptr, false);
        if (reply.is_object())
            reply.erase("data");
        res.body = reply.dump();
    } else if (answer.status == 404) {
        res.body = "{\"code\":404,\"message\":\"unknown path\"}";
    }
    if (fault.kind == Kind::Delay || fault.delayMs > 0)
        faultName += " delay=" + std::to_string(fault.delayMs) + "ms";
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    char took[32];
    std::snprintf(took, sizeof took, "%.1fms", ms);
    Log("POST " + ForLog(req.path) + " " + std::to_string(answer.status) +
        " member=" + std::to_string(answer.memberId) + " code=" + std::to_string(answer.code) +
        (answer.repeated ? " repeated" : "") + faultName + " " + took);
    return res;
}

HttpListener::Response RewardServer::Get(const HttpListener::Request& req) {
    static const std::regex avatar(R"(/avatar/(\d{1,6})\.png)");
    static const std::regex member(R"(/admin/member/(\d{1,12}))");
    HttpListener::Response res{404, "text/plain", "Not Found"};
    std::smatch m;
    if (req.method != "GET") {
        res.body.clear();  // HEAD and the rest: nothing here answers them
    } else if (std::regex_match(req.path, m, avatar)) {
        res = {200, "image/png", AvatarArt::Png(std::stoi(m[1]))};
    } else if (std::regex_match(req.path, m, member)) {
        if (!Loopback(req.remoteAddress)) {
            res = {403, "text/plain", "Forbidden"};
        } else {
            auto dump = Dump(std::stoll(m[1]));
            res = {dump.is_null() ? 404 : 200, "application/json", dump.dump(2)};
        }
    }
    Log(ForLog(req.method) + " " + ForLog(req.path) + " " + std::to_string(res.status));
    return res;
}

HttpListener::Limits RewardServer::ListenerLimits(const Options& options) {
    HttpListener::Limits limits = options.http;
    limits.threads = options.threads;
    limits.maxBody = kMaxRead;
    return limits;
}

int RewardServer::Bind(int port) {
    port_ = http_->Bind(port);
    return port_;
}

void RewardServer::Serve() {
    http_->Serve();
}

void RewardServer::Start() {
    // To be called once: assigning over a std::thread that is still joinable ends the process.
    thread_ = std::thread([this] { Serve(); });
}

void RewardServer::Stop() {
    {
        std::lock_guard lock(stopMutex_);
        if (stopping_)
            return;
        stopping_ = true;
    }
    stopped_.notify_all();
    http_->Stop();
    if (thread_.joinable())
        thread_.join();
}

}  // namespace server
