/*
 * Checks the simulator that lets a bot play levels many times, first by calling Simulator::Run
 * in-process and then by running the program's sim command and reading its exit status and output.
 * The in-process tests compare whole reports or win counts between runs that differ in thread
 * count or move limit. The command tests compare the printed JSON between thread counts, and pin
 * how bad options end and what the Markdown report contains.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Simulator.h"
#include "engine/Resources.h"
#include "levels/SimReport.h"
#include "puzzle/level/TempResources.h"
#include "support/RunProgram.h"

using app::Simulator;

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
        // The first pass, with one thread, sets the baseline; the passes with 3 and 8 threads are
        // compared with it as serialized text, so even a changed order of levels would fail.
        if (first.empty())
            first = report;
        EXPECT_EQ(report, first) << threads << " threads";
    }
    // Level 1 is the gentlest level: the goal bot wins it.
    const auto stats = Simulator::Run(options);
    // This run still has threads = 8 from the loop's last pass.
    EXPECT_EQ(stats[0].wins, 6);
    EXPECT_EQ(stats[0].stalled, 0);
    EXPECT_GT(stats[0].meanScore, 0);
}

// A play that wins after using k moves wins with any limit of at least k and loses below it, so
// the wins with a smaller limit are the running sum of the wins by moves used.
TEST(SimulatorTest, WinsWithASmallerLimitFollowFromTheMovesUsed) {
    Simulator::Options options;
    options.levels = {3};
    options.plays = 12;
    options.seed = 9;
    options.bot = "goal";
    options.threads = 4;
    // Read before TempResources exists, because Root() then names the temporary directory that the
    // shipped files are copied into.
    const std::string shipped = engine::Resources::Root();
    auto level = nlohmann::json::parse(engine::Resources::ReadText("Levels/3").value());
    const auto open = Simulator::Run(options)[0];
    ASSERT_GT(open.wins, 0);
    int used = 0;
    for (int n : open.usedOnWins)
        used += n;
    EXPECT_EQ(used, open.wins);
    // The index is the number of moves used, from 0 up to the limit, so the list has at most limit
    // + 1 entries.
    EXPECT_LE(static_cast<int>(open.usedOnWins.size()), level["limit"].get<int>() + 1);

    TempResources resources;
    std::filesystem::copy(shipped, engine::Resources::Root(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    options.resources = engine::Resources::Root();
    const int size = static_cast<int>(open.usedOnWins.size());
    // With 20 entries the limits are 19, 17 and 10. The first keeps every win, as no win used more
    // than 19 moves; the others may cut some off.
    for (int limit : {size - 1, size - 3, size / 2}) {
        level["limit"] = limit;
        resources.Write("Levels/3", level.dump());
        std::vector<int> expected(open.usedOnWins.begin(), open.usedOnWins.begin() + limit + 1);
        // The comparison below includes the length, and a run's list ends at its costliest win, so
        // a prefix {0, 2, 0, 0} has to become {0, 2}.
        while (!expected.empty() && expected.back() == 0)
            expected.pop_back();
        int wins = 0;
        for (int n : expected)
            wins += n;
        const auto cut = Simulator::Run(options)[0];
        EXPECT_EQ(cut.wins, wins) << "limit " << limit;
        EXPECT_EQ(cut.usedOnWins, expected) << "limit " << limit;
    }
}

TEST(SimulatorTest, PlaySeedsDifferByLevelPlayAndSeed) {
    EXPECT_EQ(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(1, 2, 3));
    // Swapping two arguments must change the seed; a plain sum would give 6 both times.
    EXPECT_NE(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(1, 3, 2));
    EXPECT_NE(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(2, 2, 3));
    EXPECT_NE(Simulator::PlaySeed(1, 2, 3), Simulator::PlaySeed(1, 2, 4));
}

TEST(SimCommandTest, SameSeedSameReportAcrossThreadsAndBots) {
    for (const char* bot : {"random", "greedy", "goal"}) {
        const std::string args =
            std::string("sim --levels 2-3 --plays 4 --seed 7 --json --bot ") + bot;
        // Error output is discarded, so the text compared and parsed is the report alone.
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
    // Each bad command line must exit with status 2 and leave standard output empty, so a script
    // never takes a message for a report.
    for (const char* args : cases) {
        const auto [status, out] = RunProgram(args, "2>/dev/null");
        EXPECT_EQ(status, 2) << args;
        EXPECT_EQ(out, "") << args;
    }
}

TEST(SimCommandTest, MarkdownReportHasOneRowPerLevel) {
    // Without --json the report is Markdown, and without --seed the seed is 1, which the last
    // check pins.
    const auto [status, out] = RunProgram("sim --levels 1-2 --plays 2 --threads 2", "2>/dev/null");
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("| 1 | "), std::string::npos) << out;
    EXPECT_NE(out.find("| 2 | "), std::string::npos) << out;
    EXPECT_NE(out.find("2 plays per level, seed 1"), std::string::npos) << out;
}
