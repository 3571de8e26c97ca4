#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/LevelStats.h"

namespace app {

// Plays levels many times with a bot on several threads, on the board model (or, asked for,
// on the full game scene: both give the same plays). Each play is seeded from the run's seed,
// the level and the play's index, so the statistics do not depend on the thread count.
class Simulator {
  public:
    struct Options {
        std::vector<int> levels;
        int plays = 1000;
        uint64_t seed = 1;
        std::string bot = "goal";
        int threads = 1;
        std::string resources;  // "" for the shipped resources
        // Play on the full game scene, frame by frame, instead of the board model.
        bool scene = false;
    };

    // Called now and then on the calling thread with the plays done so far and the total.
    using Progress = std::function<void(long done, long total)>;

    // Registers the game content, plays every level and returns their statistics in order.
    // The bot name must be one that levels::Bot::Make knows.
    static std::vector<levels::LevelStats> Run(const Options& options,
                                               const Progress& progress = {});

    // The seed of one play.
    static uint64_t PlaySeed(uint64_t seed, int level, int play);
};

}  // namespace app
