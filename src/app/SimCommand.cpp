/*
 * Runs the level simulator from the command line. The options are read and checked first, then
 * each requested level is loaded once as a trial, and only then does Simulator::Run play them. The
 * report alone goes to standard output, so it can be piped, while problems, progress and speed go
 * to standard error. A problem ends the command with status 2 and the usage text.
 */
#include "app/SimCommand.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/Simulator.h"
#include "engine/Resources.h"
#include "levels/Bot.h"
#include "levels/SimReport.h"
#include "puzzle/level/FileUtils.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: tapstack sim (--level N | --levels A-B) [--resources DIR] [--plays K] [--seed S]\n"
    "                    [--bot random|greedy|goal] [--threads T] [--scene] [--json]\n";

// Takes digits only, so signs, spaces and empty text are refused. The cap of 12 digits keeps the
// value within what stol can return where long has 64 bits.
std::optional<long> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 12 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stol(text);
}

// Reads the options into `o`; returns the problem, or "" when they are sound.
std::string ReadOptions(const CommandLine& cl, Simulator::Options& o) {
    if (!cl.Error().empty())
        return cl.Error();
    if (!cl.Positional().empty())
        return "unexpected argument \"" + cl.Positional()[0] + "\"";
    long first = 0, last = 0;
    // --level wins when both options are given; it is treated as a range of one.
    if (auto n = cl.Get("level")) {
        auto v = WholeNumber(*n);
        if (!v || *v < 1)
            return "--level needs a level number, got \"" + *n + "\"";
        first = last = *v;
    } else if (auto range = cl.Get("levels")) {
        // For "3-7" the dash is at 1, giving "3" and "7". Without a dash the first part is the
        // whole text and b stays empty, so the range is refused. "3-7-9" fails too, because "7-9"
        // is not all digits.
        const auto dash = range->find('-');
        auto a = WholeNumber(range->substr(0, dash));
        auto b = dash == std::string::npos ? std::nullopt : WholeNumber(range->substr(dash + 1));
        if (!a || !b || *a < 1 || *b < *a)
            return "--levels needs A-B with 1 <= A <= B, got \"" + *range + "\"";
        first = *a;
        last = *b;
    } else {
        return "give --level N or --levels A-B";
    }
    // Both ends are included: 3 to 7 gives five levels.
    for (long n = first; n <= last; ++n)
        o.levels.push_back(static_cast<int>(n));
    if (auto v = cl.Get("plays")) {
        auto p = WholeNumber(*v);
        if (!p || *p < 1 || *p > 10000000)
            return "--plays needs a positive number, got \"" + *v + "\"";
        o.plays = static_cast<int>(*p);
    }
    if (auto v = cl.Get("seed")) {
        try {
            size_t used = 0;
            o.seed = std::stoull(*v, &used);
            // stoull stops quietly at the first unusable character, so "12x" would pass as 12.
            // Throwing here sends it to the same message as text with no number.
            if (used != v->size())
                throw std::invalid_argument("seed");
        } catch (const std::exception&) {
            return "--seed needs a whole number, got \"" + *v + "\"";
        }
    }
    o.bot = cl.Get("bot", "goal");
    // The bot made here is dropped; the call only tests the name, before any level is loaded.
    if (!levels::Bot::Make(o.bot))
        return "--bot is random, greedy or goal, got \"" + o.bot + "\"";
    // hardware_concurrency may return 0 when the number is not known, so at least one thread is
    // used.
    o.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (auto v = cl.Get("threads")) {
        auto t = WholeNumber(*v);
        if (!t || *t < 1 || *t > 1024)
            return "--threads needs a positive number, got \"" + *v + "\"";
        o.threads = static_cast<int>(*t);
    }
    o.resources = cl.Get("resources", "");
    o.scene = cl.Has("scene");
    return "";
}

// Every level must load before the run starts, so that a broken file stops it at once.
std::string CheckLevelsLoad(const Simulator::Options& o) {
    // The root must be set before the checks below, which look the levels up by resource path.
    // Without --resources the current root stays.
    if (!o.resources.empty())
        engine::Resources::SetRoot(o.resources);
    for (int n : o.levels) {
        const std::string path = "Levels/" + std::to_string(n);
        if (!puzzle::FileUtils::FileExists(path))
            return path + ": no such level";
        try {
            // The loaded level is thrown away; only an exception matters here, and the first one
            // ends the check.
            puzzle::FileUtils::LoadJsonFile<puzzle::Level>(path);
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    return "";
}

}  // namespace

int RunSimMode(const CommandLine& cl) {
    Simulator::Options options;
    std::string problem = ReadOptions(cl, options);
    if (problem.empty())
        problem = CheckLevelsLoad(options);
    if (!problem.empty()) {
        std::fprintf(stderr, "tapstack sim: %s\n%s", problem.c_str(), kUsage);
        return 2;
    }
    const bool terminal = isatty(STDERR_FILENO) == 1;
    const auto start = std::chrono::steady_clock::now();
    Simulator::Progress progress;
    // Off a terminal, progress stays empty, so redirected output gets no progress lines. The
    // carriage return rewrites one line, and the trailing spaces cover the remains of a longer
    // one. With 250 of 1000 plays done after 2 seconds it shows 25% and 125 plays/s.
    if (terminal)
        progress = [start](long done, long total) {
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::fprintf(
                stderr, "\rsim: %ld/%ld plays (%.0f%%), %.0f plays/s   ", done, total,
                total ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 100.0,
                s > 0 ? static_cast<double>(done) / s : 0.0);
            std::fflush(stderr);
        };
    const auto stats = Simulator::Run(options, progress);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Ends the progress line, which has no line break of its own, so that later text starts on a
    // fresh line.
    if (terminal)
        std::fputs("\n", stderr);
    if (cl.Has("json"))
        std::printf("%s\n", levels::SimReport::Json(stats, options.bot, options.plays, options.seed)
                                .dump(2)
                                .c_str());
    else
        std::fputs(
            levels::SimReport::Markdown(stats, options.bot, options.plays, options.seed).c_str(),
            stdout);
    // The cast makes the product a long: 10000000 plays on 300 levels are 3000000000, more than a
    // 32-bit int holds.
    const long plays = options.plays * static_cast<long>(options.levels.size());
    std::fprintf(stderr, "sim: %ld plays in %.2f s on %d threads: %.1f plays/s\n", plays, seconds,
                 options.threads, seconds > 0 ? static_cast<double>(plays) / seconds : 0.0);
    return 0;
}

}  // namespace app
