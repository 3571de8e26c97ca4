#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/RewardServer.h"
#include "server/UnlimitedRules.h"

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

// Requests per second and latency percentiles of `path` over `connections` connections, each
// its own member; `prepare` may credit the member first.
void RunLoad(benchmark::State& state, const std::string& path, const Json& own, bool fund) {
    const int connections = static_cast<int>(state.range(0));
    const int perConnection = std::max(50, 4000 / connections);
    const auto dir = std::filesystem::temp_directory_path() / "tapstack-server-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RewardServer::Options options;
    options.database = (dir / "reward.db").string();
    options.rules = UnlimitedRules(30);
    options.log = [](const std::string&) {};
    options.threads = 72;
    RewardServer server(options);
    server.Bind(0);
    server.Start();

    std::vector<std::string> bodies;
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
                setup.Post("/coin/reward", reward.dump());  // 3000 coins: 100 orders of 30
            }
            body.update(own);
            bodies.push_back(body.dump());
        }
    }
    std::vector<double> latencies;
    double seconds = 0;
    int failures = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perThread(static_cast<size_t>(connections));
        std::vector<int> failed(static_cast<size_t>(connections));
        const auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c)
            threads.emplace_back([&, c] {
                Connection connection(server.BaseUrl());
                auto& mine = perThread[static_cast<size_t>(c)];
                const int count = fund ? std::min(perConnection, 100) : perConnection;
                for (int i = 0; i < count; ++i) {
                    const auto t0 = Clock::now();
                    const std::string& reply =
                        connection.Post(path, bodies[static_cast<size_t>(c)]);
                    mine.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                    if (reply.find("\"code\":0,") == std::string::npos)
                        ++failed[static_cast<size_t>(c)];
                }
            });
        for (auto& t : threads)
            t.join();
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        for (size_t c = 0; c < perThread.size(); ++c) {
            latencies.insert(latencies.end(), perThread[c].begin(), perThread[c].end());
            failures += failed[c];
        }
    }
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

// "/coin/reward" (a credit, committed to disk) answered over loopback HTTP.
void BM_DevServerCoinReward(benchmark::State& state) {
    RunLoad(state, "/coin/reward", {{"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}},
            false);
}
BENCHMARK(BM_DevServerCoinReward)->Arg(1)->Arg(8)->Arg(64)->Iterations(1)->UseRealTime();

// "/game/create" (a debit and an order, committed to disk) answered over loopback HTTP.
void BM_DevServerGameCreate(benchmark::State& state) {
    RunLoad(state, "/game/create", {{"goods_id", 1}}, true);
}
BENCHMARK(BM_DevServerGameCreate)->Arg(1)->Arg(8)->Arg(64)->Iterations(1)->UseRealTime();

}  // namespace
