#include "app/InstallServices.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "puzzle/PuzzleServices.h"
#include "support/LogLines.h"

using app::GameParts;
using app::InstallServices;
using app::MissingServices;

namespace {

// What a whole game has that the board alone does not: the cash layer's scene parts.
const std::vector<std::string> kCashScenes = {
    "puzzle.sceneStarted",   "puzzle.goalChanged",     "puzzle.goalsPopupClosed",
    "puzzle.levelWon",       "shell.homeSceneStarted", "shell.levelSceneStarted",
    "post.reCheckEndGame",   "post.requestGaveUp",     "cash.showCashHongbaoPopup",
    "cash.openLuckyHongbao",
};

}  // namespace

// A whole game has every service of every layer installed (a service declared and never
// installed fails here, and is logged as an error at start), the board alone all but the cash
// layer's scene parts, and a board installed after a whole game on the same thread drops them.
TEST(InstallServices, AWholeGameLeavesNoServiceOutAndTheBoardOnlyTheCashScenes) {
    LogLines errors(engine::Log::Level::Error);
    InstallServices(GameParts::Whole);
    EXPECT_EQ(MissingServices(), std::vector<std::string>{});
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
    InstallServices(GameParts::Board);
    EXPECT_EQ(MissingServices(), kCashScenes);
}

// A service that is cleared is reported by its layer's name.
TEST(InstallServices, AClearedServiceIsReportedByLayerAndName) {
    InstallServices(GameParts::Whole);
    puzzle::PuzzleServices::Get().loseLife = nullptr;
    EXPECT_EQ(MissingServices(), std::vector<std::string>{"puzzle.loseLife"});
}

// The tables are the calling thread's: a game on another thread has none until it installs
// its own, and installing there leaves this thread's as they were.
TEST(InstallServices, EachThreadHasItsOwnTables) {
    InstallServices(GameParts::Board);
    size_t missingThere = 0;
    size_t missingAfterInstall = 0;
    std::thread([&] {
        missingThere = MissingServices().size();
        InstallServices(GameParts::Whole);
        missingAfterInstall = MissingServices().size();
    }).join();
    EXPECT_GT(missingThere, kCashScenes.size());
    EXPECT_EQ(missingAfterInstall, 0u);
    EXPECT_EQ(MissingServices(), kCashScenes);
}
