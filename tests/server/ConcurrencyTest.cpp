/*
 * Loads one listening server from 32 threads at once, then checks that the coins add up. Each
 * thread alternates between a member of its own and one member they all share, and records the
 * credits and orders the server acknowledged in a map guarded by a mutex. Once the threads are
 * joined, each balance is compared with that tally and with the server's own credit and order
 * records. The logins run beforehand, one after another, because the final check works out member
 * ids from their order.
 */
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "server/ServerFixture.h"
#include "server/UnlimitedRules.h"

namespace {

using ConcurrencyTest = ServerFixture;

TEST_F(ConcurrencyTest, ThirtyTwoClientsOnOneMemberAndOnManyAddUp) {
    Open(UnlimitedRules(2000));
    const std::string base = Listen();
    constexpr int kClients = 32;
    constexpr int kRequests = 30;
    const std::string shared = Bind(Login("shared"));
    std::vector<std::string> own;
    for (int i = 0; i < kClients; ++i)
        own.push_back(Bind(Login("device-" + std::to_string(i))));

    std::mutex mutex;
    std::map<std::string, int64_t> expected;  // by token: credits − orders acknowledged
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client(base);
            for (int i = 0; i < kRequests; ++i) {
                const std::string& token = i % 2 ? shared : own[static_cast<size_t>(c)];
                Json body = Body();
                body["token"] = token;
                std::string path;
                // With even i the member is the client's own, and its 15 requests hit each
                // remainder three times: 6 rewards, 3 orders and 6 of the other two paths. Odd i
                // gives the shared member the same mix from each client, so 192 rewards and 96
                // orders compete for one balance.
                switch ((c + i) % 5) {
                    case 0:
                    case 1:
                        path = "/coin/reward";
                        body.update({{"event_id", c % 2 ? "pass_bag" : "luck_bag"},
                                     {"ad_value", 10 + c},
                                     {"ad_type", 1}});
                        break;
                    case 2:
                        path = "/game/create";
                        body["goods_id"] = 1;
                        break;
                    case 3:
                        path = "/user/cornucopia";
                        break;
                    default:
                        path = "/game/goods";
                }
                // A connection lost on a loaded machine is retried with the same request id,
                // as the game does; the server answers a retry with its first reply.
                const httplib::Headers id{
                    {"X-Request-Id", std::to_string(c) + "-" + std::to_string(i)}};
                auto res = client.Post(path, id, body.dump(), "application/json");
                for (int retry = 0; retry < 2 && !(res && res->status == 200); ++retry)
                    res = client.Post(path, id, body.dump(), "application/json");
                if (!res || res->status != 200) {
                    ++failures;
                    continue;
                }
                Json reply = Json::parse(res->body);
                if (reply["code"] != 0) {
                    if (reply["code"] != 3001)  // too small a balance
                        ++failures;
                    continue;
                }
                // The map is shared, and operator[] may insert, so even the first entry for a
                // token needs the lock.
                std::lock_guard lock(mutex);
                if (path == "/coin/reward")
                    expected[token] += reply["data"]["amount"].get<int64_t>();
                else if (path == "/game/create")
                    expected[token] -= 2000;
            }
        });
    for (auto& t : clients)
        t.join();
    EXPECT_EQ(failures, 0);
    int64_t total = 0;
    for (int64_t id = 1; id <= kClients + 1; ++id) {
        Json dump = server->Dump(id);
        // The shared member logged in first and has id 1, so own[0] belongs to id 2 and own[31] to
        // id 33.
        const std::string& token = id == 1 ? shared : own[static_cast<size_t>(id - 2)];
        EXPECT_EQ(dump["coin"], expected[token]) << id;
        EXPECT_GE(dump["coin"].get<int64_t>(), 0);
        int64_t credited = 0, paid = 0;
        for (auto& [event, sums] : dump["credits"].items())
            credited += sums["coin"].get<int64_t>();
        for (auto& order : dump["orders"])
            paid += order["coin"].get<int64_t>();
        // This compares the server with itself: an update lost from the balance but present in the
        // rows shows up here.
        EXPECT_EQ(dump["coin"].get<int64_t>(), credited - paid) << id;
        total += credited;
    }
    // Without these two checks, a run in which nothing was credited or ordered would pass.
    EXPECT_GT(total, 0);
    EXPECT_GT(server->Dump(1)["orders"].size(), 0u);
}

}  // namespace
