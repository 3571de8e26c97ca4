/*
 * Times three parts of the reward-server client: building and encoding a request body, mapping a
 * goods reply onto its record, and stepping a frame while requests hang. The first and last run
 * inside a Host, which must exist before an endpoint's static instance is used; the mapping needs
 * only reply text. Setup stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/ReplyReader.h"
#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "OnlineEarningFramework/Scripts/Post/WWWManager.h"
#include "app/InstallServices.h"
#include "engine/App.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "support/LocalServer.h"
#include "support/NetSteps.h"

using app::GameParts;
using app::InstallServices;
using earning::GameGoodsData;
using earning::GameGoodsPost;
using earning::PostRequset;
using earning::ReplyReader;
using earning::RewardServerSettings;
using earning::WWWManager;

namespace {

// A started host in a headless app.
struct Host {
    Host() {
        engine::Log::SetDebugEnabled(false);
        InstallServices(GameParts::Board);
        engine::World::Get().Create("WWWManager")->AddComponent<WWWManager>();
        app.Step();
    }
    // Declared after the constructor but built before its body runs, so the services and the
    // component are installed into a living app.
    engine::App app;
};

// The common keys plus an endpoint's own, written as the compact UTF-8 text that is sent.
void BM_BuildAndEncodeBody(benchmark::State& state) {
    Host host;
    engine::Prefs::SetString("localToken", "0123456789abcdef0123456789abcdef");
    for (auto _ : state) {
        PostRequset::Json body = PostRequset::instance->CommonBody(true);
        body["event_id"] = "pass_bag";
        body["ad_value"] = 120;
        body["ad_type"] = 1;
        std::string bytes = body.dump();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_BuildAndEncodeBody);

std::string GoodsReply(int items) {
    std::string list;
    for (int i = 0; i < items; ++i) {
        // A comma goes before each item but the first, so 0 items gives a valid empty list.
        if (i)
            list += ",";
        list += R"({"id":)" + std::to_string(i) +
                R"(,"category":1,"coin":3000,"alarm":0,"min_level":2,"is_brew":0,"rd_id":3,)"
                R"("enable":1,"remain_times":2,"timeout":0,"tips":"每日可提现一次",)"
                R"("remarks":["a","b"],"progress_rate":{"level_status":1,"total":30},)"
                R"("draw_desc":{"show":1,"title":"提现","desc":"说明"}})";
    }
    return R"({"code":0,"time":1,"message":"ok","aduit":0,"common":{"af_switch":1,"anas":[]},)"
           R"("data":{"coin":5000,"list":[)" +
           list + "]}}";
}

// Mapping a goods reply of N options onto its record.
void BM_MapLargeGoodsReply(benchmark::State& state) {
    // Built once before the loop, so only the mapping is timed.
    const std::string text = GoodsReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto record = ReplyReader::Map<GameGoodsData>(text);
        benchmark::DoNotOptimize(record);
    }
    // Reported as bytes per second, which makes the 10-item and 1000-item runs comparable despite
    // their different text lengths.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapLargeGoodsReply)->Arg(10)->Arg(1000);

// One frame of the app while 100 requests wait on a server that does not answer.
void BM_FrameWith100RequestsInFlight(benchmark::State& state) {
    // Declared before the host, so it is destroyed after it and outlives the app whose requests it
    // holds.
    LocalServer server;
    server.Always(LocalServer::Hang());
    Host host;
    // Must come before the posts, which are meant for the local server.
    RewardServerSettings::UseServer(server.BaseUrl());
    for (int i = 0; i < 100; ++i)
        GameGoodsPost::instance->PostWWW(nullptr);
    for (auto _ : state)
        host.app.Step();
    // Read before CancelAll, so the figure shows how many requests were really pending during the
    // timed frames.
    state.counters["inFlight"] = static_cast<double>(engine::Http::InFlight());
    engine::Http::CancelAll();
    // The server dies with this function, so its address must not stay in the settings for later
    // benchmarks.
    RewardServerSettings::Reload();
}
BENCHMARK(BM_FrameWith100RequestsInFlight);

}  // namespace
