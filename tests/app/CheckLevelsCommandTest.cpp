/*
 * Runs the check-levels command and judges it by exit status and printed text: status 0 and "is
 * sound" for the shipped levels, status 1 with the problem and a count for a folder whose level
 * was spoiled.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Resources.h"
#include "puzzle/level/TempResources.h"
#include "support/RunProgram.h"

using nlohmann::json;

namespace {

// The text of the shipped level 1.
std::string ShippedLevelText() {
    return engine::Resources::ReadText("Levels/1").value();
}

}  // namespace

TEST(CheckLevelsCommandTest, ShippedLevelsPass) {
    const auto [status, out] = RunProgram("check-levels", "2>&1");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("is sound"), std::string::npos) << out;
}

TEST(CheckLevelsCommandTest, ABrokenFolderFailsWithItsProblems) {
    // Read before TempResources exists, because Root() names the temporary folder from then on.
    json level = json::parse(ShippedLevelText());
    TempResources resources;
    // Half of a positive score2 lies below it (20 gives 10), which breaks this one rule and
    // accounts for the count of 1 below.
    level["score3"] = level["score2"].get<int>() / 2;
    resources.Write("Levels/1", level.dump());
    for (const std::string& dir :
         {engine::Resources::Root(), engine::Resources::Root() + "/Levels"}) {
        const auto [status, out] = RunProgram("check-levels " + dir, "2>&1");
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("Levels/1: score3: " + std::to_string(level["score3"].get<int>()) +
                           " does not exceed score2 " + std::to_string(level["score2"].get<int>()) +
                           "\n"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("check-levels: 1 problem\n"), std::string::npos) << out;
    }
}
