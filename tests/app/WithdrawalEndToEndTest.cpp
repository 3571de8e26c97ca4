#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/EmbeddedRun.h"
#include "app/LevelDriverRun.h"
#include "app/MarqueeLines.h"
#include "cash/marquee/MarqueeBigPopup.h"
#include "support/ScratchDir.h"

using app::ScriptDriver;
using cash::MarqueeBigPopup;

using Json = ScriptDriver::Json;

namespace {

const char* kWithdrawal = "Hongbao/WithdrawalHongbaoPopup";
const char* kPiggyBank = "Hongbao/PiggyBankPopup";
const char* kSuccess = "Hongbao/WithdrawalSuccessPopup";

// The development server's player, a new one with the guide done, on rules whose first level
// envelope pays 2元 (and 1元 of ingots), enough for two withdrawals; levels 1 and 2 are the same
// small level.
class NewPlayerRun : public EmbeddedRun {
  public:
    explicit NewPlayerRun(const char* now)
        : EmbeddedRun(now, R"({"envelopes": {"first_reward": 20000}})",
                      LevelDriverRun::LastMoveLevel(3)) {
        run.Resources().Write("Levels/2",
                              BoardHarness::LevelJson(LevelDriverRun::LastMoveLevel(3), 2));
        Do("set-pref isHongbaoGuideFinish int 1");
    }
    // A rewarded level envelope credited by the server (the balances reach the game with the
    // next scene start).
    void Earn() {
        Do("request /coin/reward pass_bag 10 1");
        Settle();
    }
    // The WeChat binding through the withdraw button, consented in the simulated SDK.
    void Bind() {
        Press("Withdraw");
        Do("wechat allow");
        Settle();
    }
    Json Screen() { return State()["withdrawalScreen"]; }
};

}  // namespace

// Bind, order, success, the history showing the order, the balance lowered by exactly the
// option on both sides; the option's one use of the day is then spent.
TEST(WithdrawalEndToEnd, AWholeWithdrawalAgainstTheDevelopmentServer) {
    NewPlayerRun cash("2026-12-24T10:00:00");
    cash.StartLevel(1);
    cash.Earn();
    cash.StartLevel(1);
    const int before = cash.State()["balances"]["hongbao"];
    ASSERT_EQ(before, 20000);
    EXPECT_EQ(cash.Server()["coin"], before);

    cash.Press("Withdrawal");
    cash.Do("advance 1");
    ASSERT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal}));
    EXPECT_EQ(cash.Screen()["options"][0],
              (Json{{"label", "0.3元"}, {"on", true}, {"uses", "今日1次"}}));
    cash.Bind();
    EXPECT_EQ(cash.Server()["bound"], 1);
    EXPECT_EQ(cash.Server()["orders"].size(), 0u) << "the binding orders nothing";
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal}));

    cash.Press("Withdraw");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal, kSuccess}));
    EXPECT_EQ(cash.State()["balances"]["hongbao"], before - 3000);
    EXPECT_EQ(cash.Server()["coin"], before - 3000);
    ASSERT_EQ(cash.Server()["orders"].size(), 1u);
    const std::vector<std::string> lines = MarqueeLines();
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   MarqueeBigPopup::OwnLine(cash.Do("prefs")["prefs"]["PlayerNickname"], "0.30")),
        1);
    cash.Press("Close");
    EXPECT_EQ(cash.Screen()["options"][0]["uses"], "今日0次");
    EXPECT_EQ(cash.Screen()["count"], std::to_string(before - 3000));

    cash.Press("Record");
    EXPECT_EQ(cash.State()["withdrawalRecords"],
              (Json{{"0.3元提现", cash.Server()["orders"][0]["created_at"], "审核中", "+0.30元"}}));
    cash.Press("Close");
    cash.Do("advance 1");
    cash.run.Events();
    cash.Press("Withdraw");
    EXPECT_TRUE(cash.Toasted("今日次数已用完"));
    EXPECT_EQ(cash.Server()["orders"].size(), 1u);
    EXPECT_EQ(cash.State()["balances"]["hongbao"], before - 3000);
}

// A spent option cannot be chosen: the screen opens on the first option with uses left, and
// pressing the spent one says that no uses are left and keeps the selection.
TEST(WithdrawalEndToEnd, ASpentOptionCannotBeSelected) {
    NewPlayerRun cash("2026-12-24T10:00:00");
    cash.StartLevel(1);
    cash.Earn();
    cash.StartLevel(1);
    cash.Press("Withdrawal");
    cash.Do("advance 1");
    cash.Bind();
    cash.Press("Withdraw");
    ASSERT_EQ(cash.Server()["orders"].size(), 1u);
    cash.Press("Close");
    EXPECT_EQ(cash.Screen()["selected"], 0) << "the player's choice stays after the order";
    cash.Press("Close");
    ASSERT_EQ(cash.Popups(), std::vector<std::string>{});

    cash.Press("Withdrawal");
    cash.Do("advance 1");
    ASSERT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal}));
    const Json options = cash.Screen()["options"];
    ASSERT_GE(options.size(), 2u);
    EXPECT_EQ(options[0], (Json{{"label", "0.3元"}, {"on", false}, {"uses", "今日0次"}}));
    EXPECT_EQ(options[1]["on"], true);
    EXPECT_EQ(cash.Screen()["selected"], 1);
    cash.Press("Option1");
    EXPECT_TRUE(cash.Toasted("今日次数已用完"));
    EXPECT_EQ(cash.Screen()["selected"], 1);
    EXPECT_EQ(cash.Screen()["options"][0]["on"], false);
    EXPECT_EQ(cash.Server()["orders"].size(), 1u);
}

// The game holds the wallet for bound, the server does not: its refusal shows no success,
// lowers no balance, spends no use and places no marquee line.
TEST(WithdrawalEndToEnd, ARefusedOrderChangesNothing) {
    NewPlayerRun cash("2026-12-24T10:00:00");
    cash.Do("set-pref BindWeChat int 1");
    cash.StartLevel(1);
    cash.Earn();
    cash.StartLevel(1);
    const int before = cash.State()["balances"]["hongbao"];
    ASSERT_EQ(before, 20000);
    cash.Press("Withdrawal");
    cash.Do("advance 1");
    cash.Press("Withdraw");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kWithdrawal}));
    EXPECT_EQ(cash.State()["balances"]["hongbao"], before);
    EXPECT_EQ(cash.Server()["coin"], before);
    EXPECT_EQ(cash.Server()["orders"].size(), 0u);
    EXPECT_EQ(cash.Screen()["options"][0]["uses"], "今日1次");
    EXPECT_EQ(cash.Screen()["count"], std::to_string(before));
    EXPECT_EQ(MarqueeLines(), std::vector<std::string>{});
}

// The first day's bank is closed; game time crossing midnight takes the server's day along, and
// the next start opens the bank by itself: bind, then one withdrawal that the server confirms.
TEST(WithdrawalEndToEnd, ThePiggyBankAcrossMidnight) {
    NewPlayerRun cash("2026-12-24T23:50:00");
    cash.StartLevel(2);
    cash.Earn();
    cash.StartLevel(2);
    EXPECT_EQ(cash.Popups(), std::vector<std::string>{}) << "no opening on the first day";
    const int ingots = cash.State()["balances"]["ingot"];
    ASSERT_EQ(ingots, 10000);
    cash.Press("PiggyBank");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kPiggyBank}));
    EXPECT_EQ(cash.Screen()["withdrawButton"], "Tomorrow");
    cash.Press("Close");

    cash.Do("advance 600");
    cash.StartLevel(2);
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kPiggyBank})) << "opened by itself";
    EXPECT_EQ(cash.Screen()["withdrawButton"], "Withdraw");
    // Held for bound by the game alone, the wallet is refused by the server: nothing changes.
    cash.Do("set-pref BindWeChat int 1");
    cash.Press("Withdraw");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kPiggyBank}));
    EXPECT_EQ(cash.State()["balances"]["ingot"], ingots);
    EXPECT_EQ(cash.Screen()["withdrawButton"], "Withdraw");
    EXPECT_EQ(cash.State()["piggyBank"]["withdrawnToday"], 0);
    EXPECT_EQ(MarqueeLines(), std::vector<std::string>{});
    cash.Do("set-pref BindWeChat int 0");
    cash.Bind();
    cash.Press("Withdraw");
    EXPECT_EQ(cash.Popups(), (std::vector<std::string>{kPiggyBank, kSuccess}));
    EXPECT_EQ(cash.State()["balances"]["ingot"], ingots - 3000);
    EXPECT_EQ(cash.Server()["ingot"], ingots - 3000);
    ASSERT_EQ(cash.Server()["orders"].size(), 1u);
    EXPECT_EQ(cash.Server()["orders"][0]["created_at"].get<std::string>().substr(0, 10),
              "2026-12-25");
    cash.Press("Close");
    EXPECT_EQ(cash.Screen()["withdrawButton"], "Tomorrow");
    cash.Do("advance 1");
    cash.Press("Record");
    EXPECT_EQ(
        cash.State()["withdrawalRecords"],
        (Json{{"存钱罐0.3元", cash.Server()["orders"][0]["created_at"], "审核中", "+0.30元"}}));
}
