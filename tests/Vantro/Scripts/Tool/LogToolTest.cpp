/*
 * Checks that LogTool passes debug lines to the log only while they are switched on, passes errors
 * either way, and tags the two kinds differently.
 */
#include "Vantro/Scripts/Tool/LogTool.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

using vantro::LogTool;

TEST(LogTool, DebugLinesOnlyWhileSwitchedOnErrorsAlways) {
    std::vector<std::pair<engine::Log::Level, std::string>> lines;
    engine::Log::SetSink([&](engine::Log::Level level, const std::string& line) {
        lines.emplace_back(level, line);
    });
    LogTool::SetDebugLines(false);
    LogTool::Log("hidden");
    LogTool::Error("shown 1");
    LogTool::SetDebugLines(true);
    LogTool::Log("visible");
    LogTool::SetDebugLines(false);
    // The sink refers to the local `lines`, so it is removed before the first ASSERT, which could
    // leave the test early.
    engine::Log::SetSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, engine::Log::Level::Error);
    EXPECT_EQ(lines[0].second, LogTool::Tagged("shown 1", true));
    EXPECT_EQ(lines[1].first, engine::Log::Level::Debug);
    EXPECT_EQ(lines[1].second, LogTool::Tagged("visible", false));
    EXPECT_NE(lines[1].second.find("<color="), std::string::npos);
    EXPECT_NE(LogTool::Tagged("x", true), LogTool::Tagged("x", false));
}
