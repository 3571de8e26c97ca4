/*
 * Answers the game's POST requests and serves avatars and member dumps over HTTP. Route installs
 * the handlers; for a POST, a fault may first delay, hold or replace the request, then Handle
 * checks the text and runs the endpoint inside commits_, and some faults spoil the finished reply
 * afterwards. The store, the random generator and the request count are shared by the pool's
 * threads and have no lock here, so they are used only in work handed to commits_. Bind comes
 * before Serve or Start. Stop raises a flag under stopMutex_ that also wakes requests being
 * delayed or held.
 */
#include "server/RewardServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <regex>

#include "server/AvatarArt.h"
#include "server/EndpointTable.h"
#include "server/EnvelopeEndpoints.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

constexpr size_t kMaxBody = 64 * 1024;
// What the HTTP layer reads at the most: a body between the two gets a reply with its code, a
// larger one HTTP status 413.
constexpr size_t kMaxRead = 4 * kMaxBody;
constexpr size_t kMaxRequestId = 128;
// A retry that comes later than this may find its reply gone and is then carried out as a new
// request.
constexpr int64_t kKeepRepliesSeconds = 3600;
constexpr uint64_t kForgetEvery = 256;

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

// The dot belongs to the prefix test, so the whole 127.x.x.x block passes. The last form is how an
// IPv6 socket reports an IPv4 client at 127.0.0.1.
bool Loopback(const std::string& address) {
    return address.rfind("127.", 0) == 0 || address == "::1" || address == "::ffff:127.0.0.1";
}

}  // namespace

// The initialisers read options_, since the parameter has been moved from by then. They run in the
// order the members are declared, and commits_ needs the open database of store_, so store_ must
// stay declared before it. Seed + 1 gives the faults a generator of their own: with a seed of 7
// the rewards draw from 7 and the faults from 8.
RewardServer::RewardServer(Options options)
    : options_(std::move(options)),
      http_(std::make_unique<httplib::Server>()),
      store_(options_.database),
      commits_(store_.Database()),
      random_(options_.seeded ? options_.seed : std::random_device{}()),
      faults_(options_.faultsFile, options_.seeded ? options_.seed + 1 : std::random_device{}()) {
    // Handle, Dump and Clock() use the clock without testing it for null.
    if (!options_.clock)
        options_.clock = std::make_shared<ServerClock>();
    Route();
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
    static const std::regex plain(R"([A-Za-z0-9.\-]+(:[0-9]{1,5})?)");
    if (!host.empty() && host.size() < 256 && std::regex_match(host, plain))
        return "http://" + host;
    return BaseUrl();
}

// The checks that need no database come first, so a malformed request never enters a commit.
// Refusals travel as HTTP 200 with their code in the body; an unknown path gives status 404 with
// an empty body, which the POST handler fills.
RewardServer::Answer RewardServer::Handle(const std::string& path, const std::string& text,
                                          const std::string& requestId, const std::string& host) {
    const EndpointTable::Endpoint* endpoint = EndpointTable::Find(path);
    if (!endpoint)
        return {404, "", 0, 0, false};
    // The clock is read once, so the day, the text and the timestamps of one request agree even
    // when midnight passes meanwhile.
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
    // get throws on anything but a number and stands outside the try below, so this has to follow
    // the table's check of the body.
    if (body["app_id"].get<int64_t>() != options_.rules.app_id)
        return refuse(ReplyCode::kWrongApp, "\"app_id\" " + body["app_id"].dump() +
                                                " is not this game's (" +
                                                std::to_string(options_.rules.app_id) + ")");

    const engine::DateTime at = engine::DateTime::FromSeconds(now);
    Answer answer;
    // Runs in the request's own savepoint; true keeps what it did.
    auto work = [&]() -> bool {
        // The lookup comes before the token and the endpoint, so a retry credits nothing twice.
        // The path is part of the key: one id used on two paths counts as two requests. A repeated
        // answer is logged with member 0 and code 0, whatever the kept text says.
        if (!requestId.empty())
            if (auto kept = store_.KeptReply(requestId, path)) {
                answer = {200, *kept, 0, 0, true};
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
        EndpointReply reply = endpoint->handle(call);
        // A malformed request found by the endpoint itself returns false before the member is
        // saved or the reply kept. Other refusals go on below: they are saved and kept, so a retry
        // with the same id meets the same refusal.
        if (reply.code == ReplyCode::kMalformed) {
            answer = refuse(reply.code, reply.message);
            return false;
        }
        // Asked after the endpoint has run, so the reply reflects the state it left. A flagged
        // member can get code 0 together with af_switch 0.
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
        // The same text is sent and kept, so a retry receives identical bytes.
        std::string out = envelope.dump();
        if (member)
            store_.SaveMember(*member);
        if (!requestId.empty())
            store_.KeepReply(requestId, path, out, now);
        // Replays and malformed requests return earlier and are not counted. At every 256th
        // request counted, with now at 10000, replies stored before 6400 are deleted; between
        // these rounds a reply may outlive its hour.
        if (++handled_ % kForgetEvery == 0)
            store_.ForgetRepliesBefore(now - kKeepRepliesSeconds);
        answer = {200, std::move(out), member ? member->id : 0, reply.code, false};
        return true;
    };
    try {
        // The answer leaves only once what it tells is on disk.
        if (commits_.Run(work))
            return answer;
        Log("reward server: " + path + ": the database could not commit");
    } catch (const std::exception& e) {
        Log("reward server: " + path + " failed: " + e.what());
    }
    // A failed commit and an exception both end here; the client gets a general text while the
    // reason goes to the log.
    return refuse(ReplyCode::kServerError, "server error");
}

nlohmann::ordered_json RewardServer::Dump(int64_t memberId) {
    nlohmann::ordered_json out;
    // Even this read goes through commits_, because the store is shared with the requests. Orders
    // are settled first so that the dump shows their status as of now.
    auto work = [&] {
        store_.SettleOrders(options_.clock->Seconds());
        out = store_.Dump(memberId);
        return true;
    };
    if (!commits_.Run(work))
        throw std::runtime_error("the database could not commit");
    return out;
}

bool RewardServer::Pause(int ms) {
    std::unique_lock lock(stopMutex_);
    // wait_for returns the predicate's value, true once Stop has begun, hence the negation. The
    // predicate also covers a Stop that came before the wait.
    return !stopped_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void RewardServer::Route() {
    http_->set_payload_max_length(kMaxRead);
    http_->set_keep_alive_max_count(1000);
    // Headers and body go out in separate writes: without this each reply would wait for the
    // client's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    // A held or delayed request occupies its worker for the whole time, so the thread count limits
    // how many can hang while others are still served.
    const int threads = std::max(1, options_.threads);
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };

    // One handler takes all POST paths, and the endpoint table decides which exist. Hang and
    // Status act instead of Handle, so nothing is stored; Drop, Garbage and NoData act after it,
    // so the work is committed and a retry with the same X-Request-Id gets the kept reply.
    http_->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        const auto start = Clock::now();
        FaultPlan::Fault fault = faults_.Pick(req.path);
        using Kind = FaultPlan::Fault::Kind;
        std::string faultName;
        if (fault.delayMs > 0 && !Pause(fault.delayMs))
            return;
        Answer answer;
        if (fault.kind == Kind::Hang) {
            Log("POST " + req.path + " held (fault hang)");
            std::unique_lock lock(stopMutex_);
            stopped_.wait(lock, [this] { return stopping_; });
            res.status = 503;
            return;
        }
        if (fault.kind == Kind::Status) {
            answer.status = fault.status;
            answer.body =
                ErrorReply(ReplyCode::kServerError, "injected fault", options_.clock->Seconds());
            faultName = " fault=status";
        } else {
            // A missing header reads as empty text: without an id no reply is kept, and without a
            // host the bound address is used.
            answer = Handle(req.path, req.body, req.get_header_value("X-Request-Id"),
                            req.get_header_value("Host"));
        }
        res.status = answer.status;
        if (fault.kind == Kind::Drop) {
            // The work is done and committed; the reply announces its length and breaks off
            // halfway, as a lost connection would.
            faultName = " fault=drop";
            // The provider runs after this handler has returned, so it shares ownership of the
            // text.
            auto body = std::make_shared<std::string>(answer.body);
            // With a body of 200 bytes the header announces 201, the first call writes 100, and
            // the second, at offset 100, returns false, which ends the connection early.
            res.set_content_provider(body->size() + 1, "application/json",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0)
                                             sink.write(body->data(), body->size() / 2);
                                         return offset == 0;
                                     });
        } else if (fault.kind == Kind::Garbage) {
            faultName = " fault=garbage";
            res.set_content("<html>\x01\x02 not json", "application/json");
        } else if (fault.kind == Kind::NoData && answer.status == 200) {
            faultName = " fault=no_data";
            Json reply = Json::parse(answer.body, nullptr, false);
            if (reply.is_object())
                reply.erase("data");
            res.set_content(reply.dump(), "application/json");
        } else if (answer.status == 404) {
            // A Status fault of 404 comes through here as well, and this text then replaces its
            // error reply.
            res.set_content("{\"code\":404,\"message\":\"unknown path\"}", "application/json");
        } else {
            res.set_content(answer.body, "application/json");
        }
        if (fault.kind == Kind::Delay || fault.delayMs > 0)
            faultName += " delay=" + std::to_string(fault.delayMs) + "ms";
        // The clock started before the fault's delay, so the time logged includes it.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        char took[32];
        std::snprintf(took, sizeof took, "%.1fms", ms);
        Log("POST " + req.path + " " + std::to_string(answer.status) +
            " member=" + std::to_string(answer.memberId) + " code=" + std::to_string(answer.code) +
            (answer.repeated ? " repeated" : "") + faultName + " " + took);
    });
    // A POST logs its own line with member, code and fault; any other request gets one here.
    http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (req.method != "POST")
            Log(req.method + " " + req.path + " " + std::to_string(res.status));
    });
    http_->Get(R"(/avatar/(\d{1,6})\.png)",
               [](const httplib::Request& req, httplib::Response& res) {
                   // Six digits at most fit an int, so stoi cannot overflow; the twelve digits of
                   // the member path below fit stoll likewise.
                   const auto& png = AvatarArt::Png(std::stoi(req.matches[1]));
                   res.set_content(png, "image/png");
               });
    http_->Get(R"(/admin/member/(\d{1,12}))",
               [this](const httplib::Request& req, httplib::Response& res) {
                   if (!Loopback(req.remote_addr)) {
                       res.status = 403;
                       return;
                   }
                   auto dump = Dump(std::stoll(req.matches[1]));
                   // Dump gives null for an unknown member.
                   res.status = dump.is_null() ? 404 : 200;
                   res.set_content(dump.dump(2), "application/json");
               });
}

int RewardServer::Bind(int port) {
    // A failed bind leaves -1 in port_, which Port() then returns.
    port_ = port == 0 ? http_->bind_to_any_port("127.0.0.1")
                      : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
    return port_;
}

void RewardServer::Serve() {
    http_->listen_after_bind();
}

void RewardServer::Start() {
    // To be called once: assigning over a std::thread that is still joinable ends the process.
    thread_ = std::thread([this] { Serve(); });
}

void RewardServer::Stop() {
    {
        // Setting the flag under the mutex means a waiter cannot test it, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(stopMutex_);
        if (stopping_)
            return;
        stopping_ = true;
    }
    // Held requests must be woken before the join, since the server finishes its workers before
    // listening ends.
    stopped_.notify_all();
    if (thread_.joinable()) {
        // stop() before the accept loop has begun would be lost.
        while (!http_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http_->stop();
        thread_.join();
    } else {
        // Here Serve runs on a caller's thread, or not at all, so there is nothing to join.
        http_->stop();
    }
}
