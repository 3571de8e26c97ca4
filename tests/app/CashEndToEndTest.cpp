#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/CashFlowRun.h"
#include "app/EmbeddedRewardServer.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/ScratchDir.h"

using app::EmbeddedRewardServer;
using app::ScriptDriver;

using Json = ScriptDriver::Json;

namespace {

// The objects the cash layer puts on the game scene and its canvas.
const char* const kCashObjects[] = {
    "UserCoinInfo",  "Withdrawal",   "CashWithdrawal",  "PiggyBank",    "CashHongbao",
    "OnlineHongbao", "FloatHongbao", "MarqueeBigPopup", "HongbaoPopup", "HongbaoGuidePopup"};

Json FreeLocks() {
    return {{"CanICheckEndGame", 1}, {"CanIPopupSomeHOngbao", 0}};
}

// Levels 1 to 3, each won by its one move: every level ends in its win popup with the locks
// free and no balance credited.
void EveryLevelEndsWithNothingCredited(CashFlowRun& cash) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        cash.StartLevel(level);
        cash.Win();
        Json s = cash.State();
        EXPECT_EQ(s["gameFinished"], true);
        EXPECT_EQ(s["popups"], (Json{"Popups/WinPopup"}));
        EXPECT_EQ(s["locks"], FreeLocks());
        EXPECT_EQ(s["balances"], (Json{{"hongbao", 0}, {"ingot", 0}, {"cash", 0.0}}));
    }
}

// The driver with the development reward server in its process (`--server embedded`), its
// database new, its clock held at one moment (so that its count-downs are exact) and the faults
// of the JSON text `faults`. Requests time out after a second.
struct DevServerRun {
    ScratchDir dir;
    CashFlowRun cash;

    explicit DevServerRun(const std::string& faults = "{}")
        : cash(1.0, "embedded", Files(faults)) {}
    ~DevServerRun() { EmbeddedRewardServer::Stop(); }

    std::vector<std::string> Files(const std::string& faults) {
        std::ofstream(dir.File("clock.txt")) << "2026-03-10T10:00:00";
        std::ofstream(dir.File("faults.json")) << faults;
        return {"--clock", dir.File("clock.txt"), "--faults", dir.File("faults.json")};
    }
    // Moves the server's held clock (it reads the file again when it changes).
    void SetServerTime(const std::string& iso) { std::ofstream(dir.File("clock.txt")) << iso; }
    // The player's balances as the server keeps them.
    Json ServerBalances() const {
        const auto member = EmbeddedRewardServer::Running()->Dump(1);
        return {{"hongbao", member["coin"]}, {"ingot", member["ingot"]}};
    }
    Json Popups() { return cash.State()["popups"]; }
    void Press(const std::string& button) {
        cash.Run("advance 0.6");  // the popup's opening has run
        cash.Run("press " + button);
        cash.Settle();
    }
};

Json Hongbao(const Json& balances) {
    return {{"hongbao", balances["hongbao"]}, {"ingot", balances["ingot"]}};
}

}  // namespace

// A new player's first three levels against the development reward server. Level 1: the
// visitor login stores the token, the win opens the guide, whose first envelope credits the
// server's first reward and whose last step leads to the win popup. Level 2 (two moves): the
// first move offers the cash envelope, closed unopened; the marquee slides in a withdrawal; once
// the server's level count-down has passed the win offers the level envelope, whose video
// credits another reward. Level 3: the completed goal makes no offer (the level interval leaves
// the cash envelope out, nothing armed the lucky one) and the win offers the level envelope,
// closed unopened, which arms the lucky envelope. The balances shown are always the server's.
TEST(CashEndToEnd, ANewPlayersFirstThreeLevelsAgainstTheDevelopmentServer) {
    DevServerRun dev;
    CashFlowRun& cash = dev.cash;
    TestLevel twoMoves = LevelDriverRun::LastMoveLevel(4);
    twoMoves.limit = 2;
    twoMoves.colors = {1};  // the refill brings the next pair
    cash.WriteLevel(2, twoMoves);

    cash.StartLevel(1);
    EXPECT_EQ(cash.Prefs()["isLoginedWhenisVisitor"], 1);
    cash.Win();
    ASSERT_EQ(dev.Popups(), Json{"Hongbao/HongbaoGuidePopup"});
    dev.Press("Open");
    EXPECT_EQ(cash.Prefs()["GuideStep"], 2);
    EXPECT_EQ(cash.State()["balances"]["hongbao"], 3000) << "the server's first reward";
    EXPECT_EQ(Hongbao(cash.State()["balances"]), dev.ServerBalances());
    dev.Press("Next");
    dev.Press("Next");
    EXPECT_EQ(dev.Popups(), Json{"Popups/WinPopup"});
    EXPECT_EQ(cash.Prefs()["isHongbaoGuideFinish"], 1);

    cash.StartLevel(2);
    EXPECT_EQ(Hongbao(cash.State()["balances"]), dev.ServerBalances());
    cash.Run("tap 0 0");
    cash.Settle();
    ASSERT_EQ(dev.Popups(), Json{"Hongbao/CashHongbaoPopup"}) << "the level-two trial";
    dev.Press("Close");
    EXPECT_EQ(cash.Prefs()["CashHongbaoCloseInLevelTwo"], 1);
    cash.Play(17);  // the marquee's first request, 20 s after the scene start
    const Json lines = cash.State()["marquee"];
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].get<std::string>().find("成功提现"), std::string::npos);
    cash.Run("advance 12");                    // past the server's count-down of 30 s
    dev.SetServerTime("2026-03-10T10:00:40");  // and the server's clock past it too
    cash.Win();
    ASSERT_EQ(dev.Popups(), Json{"Hongbao/HongbaoPopup"});
    const int before = cash.State()["balances"]["hongbao"];
    dev.Press("Open");
    ASSERT_NE(cash.State()["ad"], nullptr);
    cash.Run("ad finish");
    cash.Settle();
    EXPECT_GT(cash.State()["balances"]["hongbao"], before);
    EXPECT_EQ(Hongbao(cash.State()["balances"]), dev.ServerBalances());
    dev.Press("Collect");
    EXPECT_EQ(dev.Popups(), Json{"Popups/WinPopup"});

    cash.StartLevel(3);
    cash.Run("advance 31");
    cash.Win();
    EXPECT_EQ(cash.State()["locks"], FreeLocks());
    ASSERT_EQ(dev.Popups(), Json{"Hongbao/HongbaoPopup"});
    dev.Press("Close");
    cash.Run("advance 1");
    EXPECT_EQ(dev.Popups(), Json{"Popups/WinPopup"});
    EXPECT_EQ(cash.Prefs()["LastLevelNotOpenReward"], 1);
    EXPECT_EQ(Hongbao(cash.State()["balances"]), dev.ServerBalances());
}

// The same three levels while the development server is dead, answers HTTP 500, never answers,
// or answers garbage: every level ends in its win popup with the locks free.
TEST(CashEndToEnd, EveryLevelEndsWhateverTheDevelopmentServersFault) {
    struct Case {
        const char* fault;
        const char* faults;
    };
    const Case cases[] = {{"dead", "{}"},
                          {"500", R"({"*":{"fault":"status","status":500}})"},
                          {"hang", R"({"*":{"fault":"hang"}})"},
                          {"garbage", R"({"*":{"fault":"garbage"}})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        DevServerRun dev(c.faults);
        if (std::string(c.fault) == "dead")
            EmbeddedRewardServer::Stop();
        EveryLevelEndsWithNothingCredited(dev.cash);
    }
}

// A new player's first three levels against a reward server that is dead, answers 500, never
// answers, answers garbage or answers without data: every level still ends in its win popup,
// and the locks are free after each.
TEST(CashEndToEnd, EveryLevelEndsWhateverTheServerDoes) {
    struct Case {
        const char* fault;
        LocalServer::Script script;
        bool dead;
    };
    const Case cases[] = {{"dead", LocalServer::Status(200), true},
                          {"500", LocalServer::Status(500), false},
                          {"hang", LocalServer::Hang(), false},
                          {"garbage", LocalServer::Json("<<< not json >>>"), false},
                          {"no data", LocalServer::Json(R"({"code":0,"message":""})"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Port 1 on this machine refuses every connection.
        CashFlowRun cash(1.0, c.dead ? "http://127.0.0.1:1" : "");
        cash.server.Always(c.script);
        EveryLevelEndsWithNothingCredited(cash);
    }
}

// With the cash-reward switch off a new player's first three levels are the plain puzzle game:
// the reward server hears nothing, no object of the cash layer is on screen and every win goes
// straight to the win popup.
TEST(CashEndToEnd, WithTheSwitchOffNothingOfTheCashLayerIsSeenOrRequested) {
    ScratchDir dir;
    std::ofstream(dir.File("params.json")) << R"({"OnlineEarning":"off"})";
    CashFlowRun cash(10, "", {"--online-params", dir.File("params.json")});
    cash.server.Always(LocalServer::Json(Cornucopia(1, 0)));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        cash.StartLevel(level);
        EXPECT_EQ(cash.State()["showOnlineEarning"], false);
        for (const char* name : kCashObjects) {
            const engine::GameObject* obj = engine::World::Get().FindByName(name, true);
            EXPECT_TRUE(obj == nullptr || !obj->ActiveInHierarchy()) << name;
        }
        cash.Win();
        cash.Run("advance 30");
        cash.Settle();
        EXPECT_EQ(cash.State()["popups"], (Json{"Popups/WinPopup"}));
    }
    EXPECT_EQ(cash.server.Requests().size(), 0u);
    EXPECT_EQ(cash.Prefs().value("isHongbaoGuideFinish", 0), 0);
}
