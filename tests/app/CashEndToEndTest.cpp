#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/CashFlowRun.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/ScratchDir.h"

using Json = ScriptDriver::Json;

namespace {

// The objects the cash layer puts on the game scene and its canvas.
const char* const kCashObjects[] = {
    "UserCoinInfo",  "Withdrawal",   "CashWithdrawal",  "PiggyBank",    "CashHongbao",
    "OnlineHongbao", "FloatHongbao", "MarqueeBigPopup", "HongbaoPopup", "HongbaoGuidePopup"};

}  // namespace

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
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(level);
            cash.StartLevel(level);
            cash.Win();
            Json s = cash.State();
            EXPECT_EQ(s["gameFinished"], true);
            EXPECT_EQ(s["popups"], (Json{"Popups/WinPopup"}));
            EXPECT_EQ(s["locks"], (Json{{"CanICheckEndGame", 1}, {"CanIPopupSomeHOngbao", 0}}));
            EXPECT_EQ(s["balances"], (Json{{"hongbao", 0}, {"ingot", 0}, {"cash", 0.0}}));
        }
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
