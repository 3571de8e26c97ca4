/*
 * Tests and describes a score goal; equality counts, so exactly 1000 points complete a goal of
 * 1000.
 */
#include "puzzle/level/ReachScoreGoal.h"

#include "puzzle/level/GameState.h"

namespace puzzle {

bool ReachScoreGoal::IsComplete(const GameState& state) const {
    return state.score >= score;
}

std::string ReachScoreGoal::ToString() const {
    return "Reach " + std::to_string(score) + " points";
}

}  // namespace puzzle
