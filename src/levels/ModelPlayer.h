#pragma once
#include <cstdint>
#include <optional>

#include "levels/Bot.h"
#include "levels/PlayResult.h"
#include "puzzle/level/GameConfiguration.h"
#include "puzzle/level/Level.h"

namespace levels {

// Plays one level once on the board model alone, with the bot choosing each move. The rules'
// draws come from the thread's generator seeded with `seed`, as the game scene's do, and a time
// level charges every move the frames that the scene's settle takes, so a play ends as it would
// on the full scene. The level and configuration are read below the current resources folder.
class ModelPlayer {
  public:
    explicit ModelPlayer(Bot& bot) : bot_(bot) {}

    PlayResult Play(int level, uint64_t seed);

    // Caps that end a play that can no longer end by itself (as on the scene).
    static constexpr double kMaxGameSeconds = 1800;
    static constexpr int kMaxMoves = 1000;

  private:
    // Loads level `number` and the configuration once per player; false when either fails.
    bool Load(int number);

    Bot& bot_;
    int loaded_ = 0;
    puzzle::Level level_;
    std::optional<puzzle::GameConfiguration> config_;
};

}  // namespace levels
