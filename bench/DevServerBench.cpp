#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <latch>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/RewardServer.h"
#include "server/UnlimitedRules.h"

using server::RewardServer;

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

size_t Collect(char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

// One kept-alive loopback connection of a libcurl client.
class Connection {
  public:
    explicit Connection(const std::string& base) : base_(base), curl_(curl_easy_init()) {
        headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reply_);
        curl_easy_setopt(curl_, CURLOPT_TCP_NODELAY, 1L);
    }
    ~Connection() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The reply body, or empty on failure.
    const std::string& Post(const std::string& path, const std::string& body) {
        reply_.clear();
        const std::string url = base_ + path;
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        if (curl_easy_perform(curl_) != CURLE_OK)
            reply_.clear();
        return reply_;
    }

  private:
    std::string base_;
    CURL* curl_;
    curl_slist* headers_ = nullptr;
    std::string reply_;
};

Json Common(int device) {
    return {{"app_id", 38},        {"version", 1},
            {"version_name", "1"}, {"device_id", "bench-" + std::to_string(device)},
            {"model", "bench"},    {"smid", "s"}};
}

// Requests per iteration, spread evenly over the connections.
constexpr int kRequests = 4000;

// One iteration: kRequests POSTs of `path` spread over `connections` kept-alive loopback
// connections, each its own member, all starting together. Everything else (the server, the
// logins, the funding, the TCP connections, the threads) is made before the timing starts, so
// the iteration's time and the counters (requests per second, p50 and p99 latency of one
// request) are those of the requests alone. `fund` binds each member and credits it enough for
// every one of its orders.
void RunLoad(benchmark::State& state, const std::string& path, const Json& own, bool fund) {
    constexpr int kPrice = 30;
    const int connections = static_cast<int>(state.range(0));
    const int perConnection = kRequests / connections;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tapstack-server-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RewardServer::Options options;
    options.database = (dir / "reward.db").string();
    options.rules = UnlimitedRules(kPrice);
    options.rules.envelopes.first_reward = kPrice * kRequests;
    options.log = [](const std::string&) {};
    options.threads = 72;
    RewardServer server(options);
    server.Bind(0);
    server.Start();

    std::vector<std::string> bodies;
    std::vector<std::unique_ptr<Connection>> pool;
    {
        Connection setup(server.BaseUrl());
        for (int c = 0; c < connections; ++c) {
            Json login = Common(c);
            login.update({{"is_visitor", 1}, {"code", "0"}});
            Json body = Common(c);
            body["token"] =
                Json::parse(setup.Post("/account/loginWechat", login.dump()))["data"]["token"];
            if (fund) {
                Json bind = body;
                bind.update({{"re_register", 0}, {"code", "wx"}});
                body["token"] =
                    Json::parse(setup.Post("/visitor/bindWeChat", bind.dump()))["data"]["token"];
                Json reward = body;
                reward.update({{"event_id", "pass_bag"}, {"ad_value", 0}, {"ad_type", 1}});
                setup.Post("/coin/reward", reward.dump());  // the first reward pays every order
            }
            body.update(own);
            bodies.push_back(body.dump());
            // Connected now, by a request that changes nothing, and kept alive for the load.
            pool.push_back(std::make_unique<Connection>(server.BaseUrl()));
            pool.back()->Post("/game/user/info", bodies.back());
        }
    }
    std::vector<double> latencies;
    double seconds = 0;
    int failures = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perThread(static_cast<size_t>(connections));
        std::vector<int> failed(static_cast<size_t>(connections));
        std::latch ready(connections);
        std::latch go(1);
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c)
            threads.emplace_back([&, c] {
                const auto i = static_cast<size_t>(c);
                perThread[i].reserve(static_cast<size_t>(perConnection));
                ready.count_down();
                go.wait();
                for (int n = 0; n < perConnection; ++n) {
                    const auto t0 = Clock::now();
                    const std::string& reply = pool[i]->Post(path, bodies[i]);
                    perThread[i].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                    if (reply.find("\"code\":0,") == std::string::npos)
                        ++failed[i];
                }
            });
        ready.wait();
        const auto start = Clock::now();
        go.count_down();
        for (auto& t : threads)
            t.join();
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        for (size_t c = 0; c < perThread.size(); ++c) {
            latencies.insert(latencies.end(), perThread[c].begin(), perThread[c].end());
            failures += failed[c];
        }
    }
    pool.clear();
    server.Stop();
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies[std::min(latencies.size() - 1,
                                  static_cast<size_t>(q * static_cast<double>(latencies.size())))];
    };
    state.counters["rps"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["failed"] = failures;
    std::filesystem::remove_all(dir);
}

// One run of each: 1, 8 and 64 connections.
void LoadArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("connections")->Arg(1)->Arg(8)->Arg(64)->Iterations(1)->UseManualTime();
}

// "/coin/reward" (a credit, committed to disk) answered over loopback HTTP.
void BM_DevServerCoinReward(benchmark::State& state) {
    RunLoad(state, "/coin/reward", {{"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}},
            false);
}
BENCHMARK(BM_DevServerCoinReward)->Apply(LoadArgs);

// "/game/create" (a debit and an order, committed to disk) answered over loopback HTTP.
void BM_DevServerGameCreate(benchmark::State& state) {
    RunLoad(state, "/game/create", {{"goods_id", 1}}, true);
}
BENCHMARK(BM_DevServerGameCreate)->Apply(LoadArgs);

}  // namespace
