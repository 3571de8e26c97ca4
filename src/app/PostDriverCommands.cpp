/*
 * Lets a driver script send reward-server requests one at a time and wait for their replies.
 * `request` looks its path up in a table that pairs each endpoint with an argument count and a
 * sending function, makes sure the client objects exist, and returns as soon as the request is
 * handed over. The reply is noted later in the event log by a handler, which a script can wait for
 * with `net`. Server and time-out options are applied while the commands are being registered,
 * ahead of any request.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>

#include "OnlineEarningFramework/Scripts/Post/AppStartPost.h"
#include "OnlineEarningFramework/Scripts/Post/CoinRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/IncentiveRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotOrdersPost.h"
#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "OnlineEarningFramework/Scripts/Post/UserOnlinePost.h"
#include "OnlineEarningFramework/Scripts/Post/VisitorBindWeChatPost.h"
#include "OnlineEarningFramework/Scripts/Post/WWWManager.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginPost.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowPost.h"
#include "app/DriverSetup.h"
#include "app/EmbeddedRewardServer.h"
#include "app/ScriptDriver.h"
#include "engine/Device.h"
#include "engine/EventLog.h"
#include "engine/Http.h"
#include "engine/Templates.h"

using earning::AppStartPost;
using earning::CoinRewardData;
using earning::CoinRewardPost;
using earning::EnvelopesInfoPost;
using earning::EnvelopesRewardPost;
using earning::EnvelopesUpdatePost;
using earning::GameCreatePost;
using earning::GameGoodsPost;
using earning::GameOrdersPost;
using earning::GameUserInfoPost;
using earning::IncentiveRewardData;
using earning::IncentiveRewardPost;
using earning::IngotCreatePost;
using earning::IngotGoodsPost;
using earning::IngotOrdersPost;
using earning::PostRequset;
using earning::UserCornucopiaPost;
using earning::UserOnlinePost;
using earning::VisitorBindWeChatPost;
using earning::WechatLoginPost;
using earning::WithdrawLargeMountShowPost;
using earning::WWWManager;

namespace app {

using Json = ScriptDriver::Json;
using Args = ScriptDriver::Args;

namespace {

// Seconds of real time that `net` waits when it is given no argument.
constexpr double kDefaultNetWait = 10.0;

// The handler the driver passes: it notes that the caller's side got the reply.
template <class Record>
std::function<void(const Record&)> Recorder(const char* path) {
    // The lambda keeps the pointer and not a copy of the text, so `path` must outlive the reply.
    // The callers pass the clients' kPath constants.
    return [path](const Record&) { engine::EventLog::Record({{"handled", path}}); };
}

// One endpoint for `request`: its arguments after PATH and how to send them.
struct Endpoint {
    // Argument names for the usage error, shown after the path; empty when there are none.
    std::string usage;
    // Leaves out PATH itself, so a command with argCount 3 must arrive with 4 arguments.
    size_t argCount = 0;
    // Receives the whole argument list: index 0 is the path and the endpoint's own arguments start
    // at 1.
    std::function<void(const Args&)> send;
};

// An endpoint that takes nothing beyond its path. Client::instance is read when the request is
// sent, not when the table is built, so the table can exist before the clients do;
// EnsureRewardClient has to run before `send`.
template <class Client>
Endpoint NoArgs() {
    return {"", 0, [](const Args&) {
                Client::instance->PostWWW(Recorder<typename Client::Record>(Client::kPath));
            }};
}

// Like NoArgs, but passes one whole number, taken from index 1 because the path sits at 0.
template <class Client>
Endpoint GoodsId() {
    return {"GOODS_ID", 1, [](const Args& a) {
                Client::instance->PostWWW(Recorder<typename Client::Record>(Client::kPath),
                                          ScriptDriver::IntArg(a, 1, "GOODS_ID"));
            }};
}

// Built once, on first use, and keyed by the path a script types. A new endpoint client needs an
// entry here before `request` can reach it.
const std::map<std::string, Endpoint>& Endpoints() {
    static const std::map<std::string, Endpoint> endpoints = {
        {WechatLoginPost::kPath, NoArgs<WechatLoginPost>()},
        {VisitorBindWeChatPost::kPath, NoArgs<VisitorBindWeChatPost>()},
        {AppStartPost::kPath, NoArgs<AppStartPost>()},
        {EnvelopesInfoPost::kPath, NoArgs<EnvelopesInfoPost>()},
        {EnvelopesUpdatePost::kPath, NoArgs<EnvelopesUpdatePost>()},
        {EnvelopesRewardPost::kPath, NoArgs<EnvelopesRewardPost>()},
        {CoinRewardPost::kPath,
         {"EVENT_ID AD_VALUE AD_TYPE", 3,
          [](const Args& a) {
              // EVENT_ID goes through as text, while the other two are read as whole numbers.
              CoinRewardPost::instance->PostWWW(Recorder<CoinRewardData>(CoinRewardPost::kPath),
                                                a[1], ScriptDriver::IntArg(a, 2, "AD_VALUE"),
                                                ScriptDriver::IntArg(a, 3, "AD_TYPE"));
          }}},
        {IncentiveRewardPost::kPath,
         {"AD_VALUE ID", 2,
          [](const Args& a) {
              IncentiveRewardPost::instance->PostWWW(
                  Recorder<IncentiveRewardData>(IncentiveRewardPost::kPath),
                  ScriptDriver::IntArg(a, 1, "AD_VALUE"), ScriptDriver::IntArg(a, 2, "ID"));
          }}},
        {GameUserInfoPost::kPath, NoArgs<GameUserInfoPost>()},
        {UserCornucopiaPost::kPath, NoArgs<UserCornucopiaPost>()},
        {UserOnlinePost::kPath, NoArgs<UserOnlinePost>()},
        {GameGoodsPost::kPath, NoArgs<GameGoodsPost>()},
        {GameOrdersPost::kPath, NoArgs<GameOrdersPost>()},
        {GameCreatePost::kPath, GoodsId<GameCreatePost>()},
        {IngotGoodsPost::kPath, NoArgs<IngotGoodsPost>()},
        {IngotOrdersPost::kPath, NoArgs<IngotOrdersPost>()},
        {IngotCreatePost::kPath, GoodsId<IngotCreatePost>()},
        {WithdrawLargeMountShowPost::kPath, NoArgs<WithdrawLargeMountShowPost>()},
    };
    return endpoints;
}

}  // namespace

// Brings the client up on demand and does nothing when it is already there. Creating the manager
// from its template may not be enough for PostRequset to exist, so one frame is run to let it
// appear; if it is still absent the command fails instead of using a null instance. That frame
// also advances the game, which matters to scripts that count frames.
void EnsureRewardClient(ScriptDriver& d) {
    if (!WWWManager::instance)
        engine::Templates::Instantiate(WWWManager::kTemplate, nullptr);
    if (!PostRequset::instance)
        d.App().Step();
    if (!PostRequset::instance)
        throw ScriptDriver::Error("the reward-server client could not be started");
}

// Options: --server URL (both base addresses of the reward server) or --server embedded (the
// development reward server started in-process, its database in the data dir, its days on the
// driver's clock while that is fixed) and --http-timeout SECONDS (the total time-out of a
// request). Commands: request PATH [ARG…] sends one request through its endpoint client; net
// [SECONDS] waits in real time, game time standing still, until no request is in flight.
// `device` shows {"deviceId"}: the id the reward server knows this install by (apart from
// `state`, whose output a replay of the same seed repeats in any data folder).
void RegisterPostDriverCommands(ScriptDriver& d) {
    d.AddCommand("device", "device", [](const Args& a) {
        ScriptDriver::ExpectArgs(a, 0, "device");
        return Json{{"deviceId", engine::Device::Id()}};
    });
    // The option is applied here so that a bad server choice fails the setup before any command
    // can send a request.
    if (std::string error =
            EmbeddedRewardServer::ApplyServerOption(d.Options(), d.App().Options().dataDir, false);
        !error.empty())
        d.FailSetup(error);
    EmbeddedRewardServer::FollowGameClock(d.App());
    // The connect time-out is never longer than the total: with --http-timeout 2 it becomes the
    // smaller of 2 and the default.
    if (auto timeout = d.Options().Get("http-timeout")) {
        char* end = nullptr;
        double seconds = std::strtod(timeout->c_str(), &end);
        // The whole text must be a number: "5s" stops at the "s" and is refused, as is empty text.
        // Writing the test as !(seconds > 0) also refuses "nan", and isfinite refuses "inf".
        if (end == timeout->c_str() || *end != '\0' || !(seconds > 0) || !std::isfinite(seconds))
            d.FailSetup("--http-timeout needs a number of seconds above 0, got \"" + *timeout +
                        "\"");
        else
            engine::Http::SetTimeouts(std::min(engine::Http::kDefaultConnectTimeout, seconds),
                                      seconds);
    }

    // The lambda holds the driver by reference, so the driver must outlive its commands.
    d.AddCommand("request", "request PATH [ARG…]", [&d](const Args& a) {
        if (a.empty())
            throw ScriptDriver::Error("usage: request PATH [ARG…]");
        auto it = Endpoints().find(a[0]);
        if (it == Endpoints().end())
            throw ScriptDriver::Error("no endpoint \"" + a[0] + "\"");
        const Endpoint& e = it->second;
        // The count must match exactly; GOODS_ID endpoints, for example, need two arguments, the
        // path and the id.
        if (a.size() != 1 + e.argCount)
            throw ScriptDriver::Error("usage: request " + a[0] +
                                      (e.usage.empty() ? "" : " " + e.usage));
        // Comes after the path and count checks, so a mistyped command neither creates the client
        // nor runs a frame.
        EnsureRewardClient(d);
        e.send(a);
        // Confirms the sending alone. Whether a reply came shows in the "handled" event.
        return Json{{"sent", a[0]}};
    });
    d.AddCommand("net", "net [SECONDS]", [](const Args& a) {
        if (a.size() > 1)
            throw ScriptDriver::Error("usage: net [SECONDS]");
        const double limit = a.empty() ? kDefaultNetWait : ScriptDriver::NumberArg(a, 0, "SECONDS");
        // The negated comparison also refuses NaN, and an infinite wait is refused. 0 is allowed
        // and means a single poll.
        if (!(limit >= 0) || !std::isfinite(limit))
            throw ScriptDriver::Error("SECONDS must be >= 0");
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        // Polling once before the loop delivers replies that have already arrived, even when the
        // limit is 0.
        engine::Http::Poll();
        while (engine::Http::InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            // Each wait is kept to about a hundredth of a second so that the deadline is checked
            // often. No app step is run here, which is why game time stands still.
            engine::Http::WaitForActivity(0.01);
            engine::Http::Poll();
        }
        // Running out of time is not an error; a count above 0 tells the script that requests are
        // still pending.
        return Json{{"inFlight", engine::Http::InFlight()}};
    });
}

}  // namespace app
