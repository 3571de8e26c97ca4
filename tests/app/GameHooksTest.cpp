/*
 * Drives one request to its final failure: a local server answers everything with status 500, a
 * script driver starts a level and sends the request, and the driver's events and preferences then
 * show what the failure set off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "engine/Http.h"
#include "support/LocalServer.h"

using app::CommandLine;
using app::ScriptDriver;
using earning::RewardServerSettings;

using Json = ScriptDriver::Json;

// A request that fails for good releases the end-of-level lock, and the running level then
// repeats its end check.
TEST(GameHooks, AFinalRequestFailureRepeatsTheRunningLevelsEndCheck) {
    LocalServer server;
    server.Always({LocalServer::Mode::Reply, 500, "{}", 0});
    auto dir = std::filesystem::temp_directory_path() /
               ("tapstack-hooks-" + std::to_string(std::random_device{}()));
    std::vector<std::string> args = {"tapstack", "script", "--data-dir",     dir.string(),
                                     "--seed",   "5",      "--server",       server.BaseUrl(),
                                     "--sdk",    "sim",    "--http-timeout", "5"};
    // These pointers refer to the strings' own buffers, so args must be complete before they are
    // taken and stay unchanged afterwards.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    CommandLine cl(static_cast<int>(argv.size()), argv.data());
    {
        // The inner block ends the driver before the settings are reset and its data directory is
        // removed.
        ScriptDriver driver(cl);
        ASSERT_FALSE(driver.Execute("level 1").contains("error"));
        // Starts from 0 so that the 1 expected at the end can only come from the failure handling.
        driver.Execute("set-pref CanICheckEndGame int 0");
        // Discards the events so far, so that an end check logged during the level's start is not
        // counted.
        driver.Execute("events");
        ASSERT_EQ(driver.Execute("request /game/goods")["sent"], "/game/goods");
        EXPECT_EQ(driver.Execute("net 10")["inFlight"], 0);
        bool rechecked = false;
        Json events = driver.Execute("events");
        for (const auto& e : events["events"])
            rechecked |= e.value("log", "") == "外部调用CheckEndGame()";
        EXPECT_TRUE(rechecked);
        EXPECT_EQ(driver.Execute("prefs")["prefs"]["CanICheckEndGame"], 1);
    }
    engine::Http::SetTimeouts(engine::Http::kDefaultConnectTimeout,
                              engine::Http::kDefaultTotalTimeout);
    RewardServerSettings::Reload();
    // With an error code, remove_all reports a failure without throwing.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
