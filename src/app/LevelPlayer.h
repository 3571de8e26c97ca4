#pragma once
#include <cstdint>
#include <string>

#include "levels/Bot.h"
#include "levels/PlayResult.h"

namespace app {

// Plays one level once on the real game scene, headless on virtual time: its own app with an
// in-memory settings store and a generator seeded with `seed`, the bot's taps going through
// the input at the tapped cell's screen point. The game content must be registered.
class LevelPlayer {
  public:
    // `resources` is the resources folder ("" for the shipped one).
    LevelPlayer(std::string resources, levels::Bot& bot)
        : resources_(std::move(resources)), bot_(bot) {}

    levels::PlayResult Play(int level, uint64_t seed);

    // Caps that end a play that can no longer end by itself.
    static constexpr double kMaxGameSeconds = 1800;
    static constexpr int kMaxMoves = 1000;

  private:
    std::string resources_;
    levels::Bot& bot_;
};

}  // namespace app
