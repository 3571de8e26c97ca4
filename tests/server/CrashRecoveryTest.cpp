/*
 * Checks that the reward server's database stays right when its process is killed in the middle of
 * work. Each round forks a server on the same database file and sends it logins, bindings, rewards
 * and withdrawals over HTTP while a second thread kills it. The test keeps its own record of the
 * acknowledged replies and sends an unanswered request again, unchanged, in the next round. The
 * last round has no timed kill, so that nothing stays open; then the tables are read directly and
 * compared with the record.
 */
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <random>
#include <thread>

#include "server/RewardServer.h"
#include "server/SqlDatabase.h"
#include "server/UnlimitedRules.h"
#include "support/ScratchDir.h"

using server::RewardServer;
using server::SqlDatabase;

namespace {

using Json = nlohmann::json;

// A reward server in a child process on the database, killed with SIGKILL at random moments.
class ServerProcess {
  public:
    // The pipe brings the port back from the child: read blocks until the child has bound and
    // written it. If the child ends before that, read comes back short and the port becomes −1,
    // which the test checks before it connects.
    explicit ServerProcess(const std::string& database) {
        int ports[2];
        if (pipe(ports) != 0)
            throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(ports[0]);
            RewardServer::Options o;
            o.database = database;
            o.rules = UnlimitedRules(500);
            o.log = [](const std::string&) {};
            o.threads = 4;
            RewardServer server(o);
            // Port 0 leaves the choice to the system, which is why the number has to travel
            // through the pipe.
            int port = server.Bind(0);
            if (write(ports[1], &port, sizeof port) != sizeof port)
                _exit(1);
            server.Serve();
            // _exit skips the exit handlers and static destructors that the child inherited from
            // the test process by the fork.
            _exit(0);
        }
        // Must come before the read: with its own write end open, the parent would never see the
        // end of the pipe and would hang if the child died early.
        close(ports[1]);
        if (read(ports[0], &port_, sizeof port_) != sizeof port_)
            port_ = -1;
        close(ports[0]);
    }
    // May follow the killer thread's signal: until waitpid collects the child, its pid stays
    // taken, so the second SIGKILL cannot hit another process. The wait also makes sure the old
    // server is gone before the next round opens the database.
    void Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
    int port_ = -1;
};

Json Body(const std::string& device) {
    return {{"app_id", 38},        {"version", 1},       {"version_name", "1"},
            {"device_id", device}, {"model", "desktop"}, {"smid", "s"}};
}

// One request with what is needed to send it again unchanged, since a retry must carry the same id
// and body to count as the same request.
struct Pending {
    std::string path;
    std::string body;
    std::string requestId;
    int member = 0;
};

TEST(CrashRecoveryTest, EveryAcknowledgedCreditAndOrderSurvivesKillsAndNothingIsPaidTwice) {
    ScratchDir scratch;
    const std::string database = scratch.File("reward.db");
    std::mt19937 random(20261224);
    constexpr int kMembers = 3;
    constexpr int kKills = 50;
    std::vector<std::string> tokens;
    std::map<std::string, int64_t> creditedCoin;  // acknowledged credit per request id
    std::map<std::string, std::string> orderIds;  // acknowledged order per request id
    std::map<int, int64_t> balance;               // by the acknowledged replies
    int sequence = 0;
    int bound = 0;
    std::optional<Pending> inFlight;  // a request whose answer the kill took away

    for (int round = 0; round <= kKills; ++round) {
        ServerProcess process(database);
        ASSERT_GT(process.Port(), 0);
        httplib::Client client("127.0.0.1", process.Port());
        client.set_read_timeout(std::chrono::seconds(5));
        std::atomic<bool> killed{false};
        std::atomic<int> answered{0};
        std::atomic<bool> done{false};
        std::thread killer;
        // Each round lets a few requests through, then kills at a random moment, most often
        // while a request is being worked on.
        if (round < kKills)
            killer = std::thread([&process, &killed, &answered, &done, after = random() % 4 + 1,
                                  delay = random() % 4000] {
                // Waits for 1 to 4 answers and then up to 3999 microseconds more. Both numbers are
                // drawn in the capture, on the main thread, so the generator is not shared between
                // threads. The done flag ends the wait when the sending loop has stopped early.
                while (answered < static_cast<int>(after) && !done)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                std::this_thread::sleep_for(std::chrono::microseconds(delay));
                killed = true;
                kill(process.Pid(), SIGKILL);
            });
        // The 1000 is an upper limit, as the kill normally ends the loop through a failed Post.
        // The last round sends 30 requests undisturbed.
        for (int sent = 0; sent < (round < kKills ? 1000 : 30); ++sent) {
            Pending p;
            if (inFlight) {
                p = *inFlight;  // the client retries with the same id
            } else if (static_cast<int>(tokens.size()) < kMembers) {
                // Members are first created and then bound, one after another, before coins move.
                // The counts grow only on an answer, so a kill in this phase leads to a retry and
                // not to a skipped member.
                Json body = Body("device-" + std::to_string(tokens.size()));
                body.update({{"is_visitor", 1}, {"code", "0"}});
                p = {"/account/loginWechat", body.dump(), "login-" + std::to_string(tokens.size()),
                     static_cast<int>(tokens.size())};
            } else if (bound < kMembers) {
                Json body = Body("device-" + std::to_string(bound));
                body.update({{"re_register", 0},
                             {"token", tokens[static_cast<size_t>(bound)]},
                             {"code", "wx"}});
                p = {"/visitor/bindWeChat", body.dump(), "bind-" + std::to_string(bound), bound};
            } else {
                p.member = static_cast<int>(random() % kMembers);
                Json body = Body("device-" + std::to_string(p.member));
                body["token"] = tokens[static_cast<size_t>(p.member)];
                const bool withdraw = random() % 3 == 0;
                p.path = withdraw ? "/game/create" : "/coin/reward";
                if (withdraw)
                    body["goods_id"] = 1;
                else
                    body.update({{"event_id", "pass_bag"}, {"ad_value", 10}, {"ad_type", 1}});
                p.body = body.dump();
                p.requestId = "r" + std::to_string(++sequence);
            }
            // Noted before sending and cleared only after the reply is parsed, so a kill at any
            // moment between leaves the request for the next round.
            inFlight = p;
            httplib::Headers headers;
            if (!p.requestId.empty())
                headers.emplace("X-Request-Id", p.requestId);
            auto res = client.Post(p.path, headers, p.body, "application/json");
            if (!res)
                break;  // killed: the request stays in flight
            if (res->status != 200) {
                ADD_FAILURE() << "HTTP " << res->status;
                break;
            }
            Json reply = Json::parse(res->body);
            inFlight.reset();
            ++answered;
            if (p.path == "/account/loginWechat") {
                tokens.push_back(reply["data"]["token"]);
                continue;
            }
            if (p.path == "/visitor/bindWeChat") {
                tokens[static_cast<size_t>(bound++)] = reply["data"]["token"];
                continue;
            }
            if (reply["code"] != 0) {
                EXPECT_EQ(reply["code"], 3001) << reply;  // too small a balance to withdraw
                continue;
            }
            if (p.path == "/coin/reward") {
                creditedCoin[p.requestId] = reply["data"]["amount"];
                balance[p.member] += reply["data"]["amount"].get<int64_t>();
                // A retried credit is added here once. Had the server credited it both before the
                // kill and on the retry, its balance would be ahead of this one.
                EXPECT_EQ(reply["data"]["coin"], balance[p.member]);
            } else {
                orderIds[p.requestId] = reply["data"]["order_id"];
                // The order is booked at 500 coins. The last check against members.coin fails if
                // the server takes another price.
                balance[p.member] -= 500;
            }
        }
        done = true;
        // Join before Kill: once waitpid has freed the pid, a late signal from the thread could
        // reach another process.
        if (killer.joinable())
            killer.join();
        process.Kill();
        ASSERT_TRUE(round == kKills || killed);
    }
    // A request still open could have left a credit or an order that the record does not know, and
    // the counts below would not be comparable.
    ASSERT_FALSE(inFlight);
    // These minimums keep the test from passing when hardly anything got through.
    EXPECT_GT(creditedCoin.size() + orderIds.size(), 50u);
    EXPECT_GT(orderIds.size(), 5u);

    SqlDatabase db(database);
    ASSERT_EQ(db.QueryOne("PRAGMA integrity_check")->Text(0), "ok");
    auto credits = db.Query("SELECT request_id, coin FROM credits");
    EXPECT_EQ(credits.size(), creditedCoin.size());  // nothing credited without an answer
    // at throws for a request id that was never acknowledged, so an unknown credit fails the test.
    for (auto& row : credits)
        EXPECT_EQ(creditedCoin.at(row.Text(0)), row.Int(1));
    auto orders = db.Query("SELECT request_id, order_id FROM orders");
    EXPECT_EQ(orders.size(), orderIds.size());  // no order placed twice
    for (auto& row : orders)
        EXPECT_EQ(orderIds.at(row.Text(0)), row.Text(1));
    // Reads the stored balance beside credits minus orders. SUM over no rows is null, so COALESCE
    // makes it 0 for a member without credits or orders.
    for (auto& m : db.Query("SELECT id, coin, (SELECT COALESCE(SUM(coin), 0) FROM credits WHERE "
                            "member_id = members.id) - (SELECT COALESCE(SUM(coin), 0) FROM "
                            "orders WHERE member_id = members.id) FROM members")) {
        EXPECT_GE(m.Int(1), 0);
        EXPECT_EQ(m.Int(1), m.Int(2)) << "member " << m.Int(0);
        // Database ids start at 1, the test's member indexes at 0.
        EXPECT_EQ(m.Int(1), balance[static_cast<int>(m.Int(0)) - 1]);
    }
}

}  // namespace
