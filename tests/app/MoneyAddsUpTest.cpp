#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "app/EmbeddedRun.h"
#include "support/ScratchDir.h"

using app::ScriptDriver;

using Json = ScriptDriver::Json;

namespace {

// A new player against the development server in the driver's process, with a faults file that
// the session rewrites as it goes. The level envelope is allowed one second after each one.
class FaultyServerRun : public EmbeddedRun {
  public:
    FaultyServerRun()
        : EmbeddedRun("2026-12-24T10:00:00",
                      R"({"envelopes": {"level_interval_seconds": 1},)"
                      R"( "withdrawals": {"review_seconds": 1}})",
                      LevelDriverRun::LastMoveLevel(2), {"--faults", FaultsFile()}) {}

    // Replaces the server's faults (it reads the file again when it changes).
    void Faults(const std::string& json) { std::ofstream(FaultsFile(), std::ios::trunc) << json; }
    // Presses a button `times` times, half a second apart, while the replies may be slow.
    void Press(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Do("press " + button);
            Do("advance 0.6");
            Do("net 0.05");
        }
        Settle();
    }
    // A rewarded video on the open envelope, watched to its end.
    void WatchVideo() {
        Do("ads fill");
        Press("Open", 3);
        Do("ad finish");
        ++videos;
        Settle();
    }
    void Win() {
        Do("tap 0 0");
        Do("advance 1.5");
        Settle();
    }

    int videos = 0;

  private:
    // One file per test process and thread: the driver's options are read before `dir` exists.
    static std::string FaultsFile() {
        static const ScratchDir faults;
        return faults.File("faults.json");
    }
};

}  // namespace

// A session of many presses and faults: at its end the balances shown are the server's, every
// credit on the server belongs to a watched video or the guide's one free step, and no order
// exists twice.
TEST(MoneyAddsUp, ASessionOfPressesAndFaultsEndsWithTheServersBalances) {
    FaultyServerRun cash;
    cash.StartLevel(1);
    cash.Win();
    ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoGuidePopup"}));
    // The guide's free reward with slow replies that are lost once done, pressed three times.
    cash.Faults(R"({"/coin/reward": {"fault": "drop", "delay_ms": 400}})");
    cash.Press("Open", 3);
    cash.Faults("{}");
    cash.Press("Next");
    cash.Press("Next");
    cash.Press("Close");

    // Level envelopes: a reward reply that cannot be read, then one in good order.
    for (const char* faults : {R"({"/coin/reward": {"fault": "garbage"}})", "{}"}) {
        SCOPED_TRACE(faults);
        cash.Faults(faults);
        cash.StartLevel(1);
        cash.Win();
        ASSERT_EQ(cash.State()["popups"], (Json{"Hongbao/HongbaoPopup"}));
        cash.WatchVideo();
        cash.Press("Collect");
        cash.Press("Close");
    }

    // Withdrawals: bound, then an order whose reply is lost, then slow orders pressed again and
    // again.
    cash.StartLevel(1);
    cash.Press("Withdrawal");
    cash.Do("advance 1");
    cash.Press("Withdraw");
    cash.Do("wechat allow");
    cash.Settle();
    ASSERT_EQ(cash.Server()["bound"], 1);
    for (const char* faults : {R"({"/game/create": {"fault": "drop"}})",
                               R"({"/game/create": {"fault": "delay", "delay_ms": 600}})"}) {
        SCOPED_TRACE(faults);
        cash.Faults(faults);
        cash.Press("Withdraw", 4);
        cash.Press("Close");
    }
    cash.Faults("{}");
    cash.StartLevel(1);

    const Json server = cash.Server();
    EXPECT_EQ(cash.State()["balances"]["hongbao"], server["coin"]);
    EXPECT_EQ(cash.State()["balances"]["ingot"], server["ingot"]);
    int credits = 0;
    for (const auto& [event, credit] : server["credits"].items())
        credits += credit["times"].get<int>();
    EXPECT_LE(credits, cash.videos + 1) << server.dump();
    std::set<std::string> orders;
    for (const auto& order : server["orders"])
        EXPECT_TRUE(orders.insert(order["order_id"].get<std::string>()).second);
    EXPECT_GE(orders.size(), 1u);
}
