#include <gtest/gtest.h>

#include <string>

#include "app/CashFlowRun.h"

using Json = ScriptDriver::Json;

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
