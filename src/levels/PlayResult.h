#pragma once
#include <cstdint>

namespace levels {

// The outcome of one simulated play of a level.
struct PlayResult {
    bool won = false;
    int stars = 0;
    // Moves or seconds left when the level ended.
    int left = 0;
    int score = 0;
    int moves = 0;
    int boostersMade = 0;
    int boostersUsed = 0;
    int reshuffles = 0;
    // The play hit the simulator's cap on game time or moves without ending.
    bool stalled = false;
    // On a win, the moves or seconds the play used: it wins with any limit of at least this.
    int used = 0;
};

}  // namespace levels
