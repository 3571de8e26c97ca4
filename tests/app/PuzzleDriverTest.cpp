#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "engine/Resources.h"
#include "puzzle/BoardHarness.h"
#include "puzzle/level/TempResources.h"

using Json = ScriptDriver::Json;

namespace {

// A driver on a resources folder with one 4×3 level, its own data folder and a fixed seed.
class DriverRun {
  public:
    explicit DriverRun(const std::string& seed = "5") {
        LevelSpec spec;
        spec.rows = {"1 1 2 2", "3 3 1 2", "R R R R"};
        spec.colors = {1, 2, 3};
        spec.limit = 10;
        resources_.Write("Levels/1", BoardHarness::LevelJson(spec, 1));
        resources_.Write("game_configuration", BoardHarness::kConfiguration);
        std::random_device entropy;
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tapstack-driver-" + std::to_string(entropy()));
        args_ = {"tapstack",   "script",          "--resources", engine::Resources::Root(),
                 "--data-dir", dataDir_.string(), "--seed",      seed};
        for (auto& a : args_)
            argv_.push_back(a.data());
        commandLine_ = std::make_unique<CommandLine>(static_cast<int>(argv_.size()), argv_.data());
        driver_ = std::make_unique<ScriptDriver>(*commandLine_);
    }
    ~DriverRun() {
        driver_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    Json Run(const std::string& line) { return driver_->Execute(line); }

  private:
    TempResources resources_;
    std::filesystem::path dataDir_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<CommandLine> commandLine_;
    std::unique_ptr<ScriptDriver> driver_;
};

}  // namespace

TEST(PuzzleDriver, PlaysAMoveAndReportsTheBoard) {
    DriverRun d;
    EXPECT_EQ(d.Run("level 1"), (Json{{"level", 1}, {"scene", "GameScene"}}));
    d.Run("advance 2.5");
    Json s = d.Run("state");
    EXPECT_EQ(s["scene"], "GameScene");
    EXPECT_EQ(s["width"], 4);
    EXPECT_EQ(s["height"], 3);
    EXPECT_EQ(s["cells"][0], "Block1");
    EXPECT_EQ(s["limitType"], "Moves");
    EXPECT_EQ(s["limit"], 10);
    EXPECT_EQ(s["gameStarted"], true);
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["goals"][0]["goal"], "Reach 100000 points");
    d.Run("events");

    EXPECT_EQ(d.Run("tap 0 0"), (Json{{"tapped", {0, 0}}}));
    s = d.Run("state");
    EXPECT_EQ(s["cells"][0], nullptr);
    EXPECT_EQ(s["cells"][1], nullptr);
    EXPECT_EQ(s["score"], 20);
    EXPECT_EQ(s["limit"], 9);
    Json events = d.Run("events")["events"];
    EXPECT_EQ(events[0], (Json{{"sound", "CubePress"}}));
    d.Run("advance 0.7");
    s = d.Run("state");
    EXPECT_NE(s["cells"][0], nullptr);
    EXPECT_NE(s["cells"][1], nullptr);
}

TEST(PuzzleDriver, SameSeedSameRun) {
    const std::vector<std::string> script = {"level 1", "advance 2.5", "tap 2 0", "advance 1",
                                             "tap 0 1", "advance 6",   "state",   "events"};
    std::vector<Json> first, second;
    {
        DriverRun d("11");
        for (const auto& line : script)
            first.push_back(d.Run(line));
    }
    {
        DriverRun d("11");
        for (const auto& line : script)
            second.push_back(d.Run(line));
    }
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first[6]["hint"].empty()) << "the hint shows after five idle seconds";
}

TEST(PuzzleDriver, BadArgumentsAreReportedAndTheDriverGoesOn) {
    DriverRun d;
    EXPECT_TRUE(d.Run("tap 0 0").contains("error")) << "no board yet";
    EXPECT_EQ(d.Run("level 99"), (Json{{"error", "no level 99"}}));
    EXPECT_TRUE(d.Run("level x").contains("error"));
    EXPECT_EQ(d.Run("level 1")["level"], 1);
    EXPECT_EQ(d.Run("tap 4 0"), (Json{{"error", "cell (4, 0) is outside the 4x3 board"}}));
    EXPECT_TRUE(d.Run("tap 1").contains("error"));
    Json help = d.Run("help");
    EXPECT_EQ(help["buttons"]["Popups/WinPopup"], (Json{"Next", "Replay"}));
}
