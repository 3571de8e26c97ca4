/*
 * Judges and describes a block goal; reaching the amount exactly is enough, so 10 of 10 completes
 * it.
 */
#include "puzzle/level/CollectBlockGoal.h"

#include "puzzle/level/GameState.h"

namespace puzzle {

bool CollectBlockGoal::IsComplete(const GameState& state) const {
    return state.CollectedBlocks(blockType) >= amount;
}

std::string CollectBlockGoal::ToString() const {
    return "Collect " + std::to_string(amount) + " " + std::string(EnumName(blockType));
}

}  // namespace puzzle
