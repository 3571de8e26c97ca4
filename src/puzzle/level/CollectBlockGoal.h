#pragma once
#include <cstdint>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/Goal.h"

namespace puzzle {

// Complete once `amount` blocks of `blockType` were destroyed (or, for collectables, collected).
class CollectBlockGoal : public Goal {
  public:
    BlockType blockType = BlockType::Block1;
    int32_t amount = 0;
    bool IsComplete(const GameState& state) const override;
    std::string ToString() const override;
};

}  // namespace puzzle
