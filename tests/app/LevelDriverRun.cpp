/*
 * Sets up a script driver on a level supplied by the test. The constructor first writes the
 * resources, then assembles the command line, and only then creates the driver from it; the
 * destructor ends the driver before clearing up what it used.
 */
#include "app/LevelDriverRun.h"

#include <fstream>
#include <iterator>
#include <random>

#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "engine/Resources.h"

using app::CommandLine;
using app::ScriptDriver;
using vantro::NativeSdk;

LevelDriverRun::LevelDriverRun(const TestLevel& layout, const std::vector<std::string>& options,
                               const std::string& seed) {
    // The layout is stored as level 1, whatever its content, so a script plays it with "level 1".
    resources_.Write("Levels/1", BoardHarness::LevelJson(layout, 1));
    resources_.Write("game_configuration", BoardHarness::kConfiguration);
    // The shipped strings and settings: the SDK layer and the request machinery read them.
    for (const char* path :
         {"VanTroJSON/StringKey_Android", "Settings/build_settings", "Settings/reward_server"}) {
        std::ifstream shipped(std::string(TAPSTACK_RESOURCES_DIR "/") + path + ".json");
        resources_.Write(path, std::string(std::istreambuf_iterator<char>(shipped), {}));
    }
    // A random suffix keeps one run's saved data apart from another's.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("tapstack-driver-" + std::to_string(std::random_device{}()));
    args_ = {"tapstack",   "script",          "--resources", engine::Resources::Root(),
             "--data-dir", dataDir_.string(), "--seed",      seed};
    // Must come before the pointers are taken: growing the vector could move its strings.
    args_.insert(args_.end(), options.begin(), options.end());
    for (auto& a : args_)
        argv_.push_back(a.data());
    commandLine_ = std::make_unique<CommandLine>(static_cast<int>(argv_.size()), argv_.data());
    driver_ = std::make_unique<ScriptDriver>(*commandLine_);
}

LevelDriverRun::~LevelDriverRun() {
    driver_.reset();
    NativeSdk::Use(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

TestLevel LevelDriverRun::LastMoveLevel(int amount) {
    TestLevel layout;
    // The two 1s are the only equal neighbours, so a limit of 1 allows a single blast of two: an
    // amount of 2 can be reached, 3 cannot.
    layout.rows = {"1 1 2", "3 4 5"};
    layout.colors = {6};
    layout.limit = 1;
    layout.goals = nlohmann::json::array({{{"$type", "Brickfall.Game.Common.CollectBlockGoal"},
                                           {"blockType", "Block1"},
                                           {"amount", amount}}});
    layout.score1 = 10;
    layout.score2 = 20;
    layout.score3 = 40;
    return layout;
}
