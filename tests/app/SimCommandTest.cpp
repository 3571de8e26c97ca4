#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Simulator.h"
#include "levels/SimReport.h"
#include "support/RunProgram.h"

TEST(SimulatorTest, TheReportDoesNotDependOnTheThreadCount) {
    Simulator::Options options;
    options.levels = {1, 3};
    options.plays = 6;
    options.seed = 42;
    options.bot = "goal";
    std::string first;
    for (int threads : {1, 3, 8}) {
        options.threads = threads;
        const auto stats = Simulator::Run(options);
        ASSERT_EQ(stats.size(), 2u);
        EXPECT_EQ(stats[0].plays, 6);
        const std::string report =
            levels::SimReport::Json(stats, options.bot, options.plays, options.seed).dump();
        if (first.empty())
            first = report;
        EXPECT_EQ(report, first) << threads << " threads";
    }
    // Level 1 is the gentlest level: the goal bot wins it.
    const auto stats = Simulator::Run(options);
    EXPECT_EQ(stats[0].wins, 6);
    EXPECT_EQ(stats[0].stalled, 0);
    EXPECT_GT(stats[0].meanScore, 0);
}

TEST(SimulatorTest, PlaySeedsDifferByLevelPlayAndSeed) {
    EXPECT_EQ(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(1, 2, 3));
    EXPECT_NE(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(1, 3, 2));
    EXPECT_NE(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(2, 2, 3));
    EXPECT_NE(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(1, 2, 4));
}

TEST(SimCommandTest, SameSeedSameReportAcrossThreadsAndBots) {
    for (const char* bot : {"random", "greedy", "goal"}) {
        const std::string args =
            std::string("sim --levels 2-3 --plays 4 --seed 7 --json --bot ") + bot;
        const auto [status1, one] = RunProgram(args + " --threads 1", "2>/dev/null");
        const auto [status4, four] = RunProgram(args + " --threads 4", "2>/dev/null");
        EXPECT_EQ(status1, 0);
        EXPECT_EQ(status4, 0);
        EXPECT_EQ(one, four) << bot;
        const auto report = nlohmann::json::parse(one);
        EXPECT_EQ(report["bot"], bot);
        ASSERT_EQ(report["levels"].size(), 2u);
        EXPECT_EQ(report["levels"][0]["level"], 2);
        EXPECT_EQ(report["levels"][1]["plays"], 4);
    }
}

TEST(SimCommandTest, BadOptionsStopWithUsage) {
    const char* cases[] = {
        "sim",
        "sim --level 0",
        "sim --levels 5-2",
        "sim --level 1 --bot clever",
        "sim --level 1 --plays -3",
        "sim --level 1 --threads 0",
        "sim --level 1 --seed x",
        "sim --level 999",
    };
    for (const char* args : cases) {
        const auto [status, out] = RunProgram(args, "2>/dev/null");
        EXPECT_EQ(status, 2) << args;
        EXPECT_EQ(out, "") << args;
    }
}

TEST(SimCommandTest, MarkdownReportHasOneRowPerLevel) {
    const auto [status, out] = RunProgram("sim --levels 1-2 --plays 2 --threads 2", "2>/dev/null");
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("| 1 | "), std::string::npos) << out;
    EXPECT_NE(out.find("| 2 | "), std::string::npos) << out;
    EXPECT_NE(out.find("2 plays per level, seed 1"), std::string::npos) << out;
}
