#pragma once
#include <cstdint>
#include <map>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/BlockerType.h"

namespace puzzle {

// Score and counts of the level being played; one per game scene, never stored.
class GameState {
  public:
    // A new state is already reset, so every lookup succeeds.
    GameState();

    int32_t score = 0;
    // Blocks destroyed or collected, per type.
    std::map<BlockType, int32_t> collectedBlocks;
    // Blockers destroyed, per type.
    std::map<BlockerType, int32_t> collectedBlockers;

    // Score 0 and a zero count for every block and blocker type.
    void Reset();

    // The count of one type; 0 for a type the maps do not hold.
    int32_t CollectedBlocks(BlockType type) const;
    int32_t CollectedBlockers(BlockerType type) const;
};

}  // namespace puzzle
