/*
 * Fills the counters at the start and looks them up through find, so asking for a type without an
 * entry gives 0 and adds nothing to the map.
 */
#include "puzzle/level/GameState.h"

namespace puzzle {

namespace {

template <typename K>
int32_t CountOf(const std::map<K, int32_t>& counts, K key) {
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace

GameState::GameState() {
    Reset();
}

void GameState::Reset() {
    score = 0;
    collectedBlocks.clear();
    collectedBlockers.clear();
    // Zero entries let code that walks the maps meet types not collected yet.
    for (BlockType type : EnumValues<BlockType>())
        collectedBlocks[type] = 0;
    for (BlockerType type : EnumValues<BlockerType>())
        collectedBlockers[type] = 0;
}

int32_t GameState::CollectedBlocks(BlockType type) const {
    return CountOf(collectedBlocks, type);
}

int32_t GameState::CollectedBlockers(BlockerType type) const {
    return CountOf(collectedBlockers, type);
}

}  // namespace puzzle
