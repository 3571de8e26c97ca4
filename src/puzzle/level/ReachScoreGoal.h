#pragma once
#include <cstdint>

#include "puzzle/level/Goal.h"

namespace puzzle {

// Complete once the level score reaches `score`.
class ReachScoreGoal : public Goal {
  public:
    int32_t score = 0;
    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

}  // namespace puzzle
