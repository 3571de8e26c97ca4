#pragma once
#include <memory>
#include <string>
#include <vector>

#include <filesystem>
#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "puzzle/BoardHarness.h"
#include "puzzle/level/TempResources.h"

// `tapstack script` in the test's process on a resources folder of its own that holds one level
// (as "Levels/1"), the test configuration and the shipped strings and settings, with a data folder
// of its own (removed afterwards), a fixed seed and further options (e.g. "--online-params" FILE).
class LevelDriverRun {
  public:
    explicit LevelDriverRun(const TestLevel& layout, const std::vector<std::string>& options = {},
                            const std::string& seed = "5");
    ~LevelDriverRun();
    LevelDriverRun(const LevelDriverRun&) = delete;
    LevelDriverRun& operator=(const LevelDriverRun&) = delete;

    // A 3×2 level with one move and the goal of `amount` Block1: the move on (0, 0) takes two,
    // so 2 wins it and 3 loses it. Star thresholds 10, 20, 40.
    static TestLevel LastMoveLevel(int amount);

    // Runs one command line and gives its output object.
    app::ScriptDriver::Json Run(const std::string& line) { return driver_->Execute(line); }
    // The records of `events` since the last call.
    app::ScriptDriver::Json Events() { return Run("events")["events"]; }
    const TempResources& Resources() const { return resources_; }

  private:
    TempResources resources_;
    std::filesystem::path dataDir_;
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    std::unique_ptr<app::CommandLine> commandLine_;
    std::unique_ptr<app::ScriptDriver> driver_;
};
