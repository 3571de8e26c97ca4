#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowMode.h"

using app::CommandLine;
using app::RunWindowMode;

// The interactive window installs the SDK of --sdk like the driver: a bad choice stops it with
// the driver's message before the game starts.
TEST(WindowModeTest, ABadSdkOptionIsReportedAndStopsTheWindow) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tapstack-window-" + std::to_string(std::random_device{}()));
    std::vector<std::string> args = {"tapstack", "--data-dir", dir.string(), "--sdk", "bogus"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    CommandLine cl(static_cast<int>(argv.size()), argv.data());

    testing::internal::CaptureStderr();
    const int status = RunWindowMode(cl);
    const std::string err = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(dir);

    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("--sdk needs sim or none, got \"bogus\""), std::string::npos) << err;
}
