/*
 * Judges and describes a blocker goal from the state's running count, so going past the amount
 * still counts as complete.
 */
#include "puzzle/level/CollectBlockerGoal.h"

#include "puzzle/level/GameState.h"

namespace puzzle {

bool CollectBlockerGoal::IsComplete(const GameState& state) const {
    return state.CollectedBlockers(blockerType) >= amount;
}

std::string CollectBlockerGoal::ToString() const {
    return "Collect " + std::to_string(amount) + " " + std::string(EnumName(blockerType));
}

}  // namespace puzzle
