#pragma once
#include <cstdint>

#include "puzzle/level/BlockerType.h"
#include "puzzle/level/Goal.h"

namespace puzzle {

// Complete once `amount` blockers of `blockerType` were destroyed.
class CollectBlockerGoal : public Goal {
  public:
    BlockerType blockerType = BlockerType::None;
    int32_t amount = 0;
    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

}  // namespace puzzle
