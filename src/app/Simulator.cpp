/*
 * Worker threads draw play indexes from one atomic counter, and each play's result goes into the
 * slot of its index in a vector sized beforehand, so the workers need no lock for results. The
 * calling thread starts them, reports progress, joins them, and then cuts the vector into one
 * slice per level.
 */
#include "app/Simulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/AppSetup.h"
#include "app/LevelPlayer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "levels/Bot.h"
#include "levels/ModelPlayer.h"

namespace app {

namespace {

uint64_t SplitMix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

// Mixes after each part, since a plain XOR would let runs collide: seed 1 with level 2 and seed 2
// with level 1 both give 3.
uint64_t Simulator::PlaySeed(uint64_t seed, int level, int play) {
    return SplitMix(SplitMix(SplitMix(seed) ^ static_cast<uint64_t>(level)) ^
                    static_cast<uint64_t>(play));
}

std::vector<levels::LevelStats> Simulator::Run(const Options& options, const Progress& progress) {
    RegisterGameContent();
    const long perLevel = std::max(0, options.plays);
    const long total = perLevel * static_cast<long>(options.levels.size());
    std::vector<levels::PlayResult> results(static_cast<size_t>(total));
    std::atomic<long> next{0};
    std::atomic<long> done{0};
    auto work = [&] {
        // Thousands of plays' debug lines are noise on standard error and a locked write each.
        engine::Log::SetDebugEnabled(false);
        const auto bot = levels::Bot::Make(options.bot);
        LevelPlayer scenePlayer(options.resources, *bot);
        levels::ModelPlayer modelPlayer(*bot);
        if (!options.resources.empty())
            engine::Resources::SetRoot(options.resources);
        // With 1000 plays and levels {5, 9}, index 1003 is level 9, play 3. Zero plays make the
        // total 0, so the loop ends before it can divide by perLevel.
        for (long i; (i = next.fetch_add(1)) < total;) {
            const int level = options.levels[static_cast<size_t>(i / perLevel)];
            const uint64_t seed = PlaySeed(options.seed, level, static_cast<int>(i % perLevel));
            results[static_cast<size_t>(i)] =
                options.scene ? scenePlayer.Play(level, seed) : modelPlayer.Play(level, seed);
            done.fetch_add(1);
        }
    };
    const int threads = std::max(1, options.threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    // Polls, so a finished run may be noticed up to about 200 ms late; without a callback the
    // thread goes straight to the joins.
    while (progress && done.load() < total) {
        progress(done.load(), total);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    for (auto& t : pool)
        t.join();
    if (progress)
        progress(total, total);

    std::vector<levels::LevelStats> stats;
    for (size_t l = 0; l < options.levels.size(); ++l) {
        const auto first = results.begin() + static_cast<long>(l) * perLevel;
        stats.emplace_back(options.levels[l],
                           std::vector<levels::PlayResult>(first, first + perLevel));
    }
    return stats;
}

}  // namespace app
