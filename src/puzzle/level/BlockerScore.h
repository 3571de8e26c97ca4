#pragma once
#include "puzzle/level/BlockerType.h"
#include "puzzle/level/TileScoreOverride.h"

namespace puzzle {

// The score of a destroyed blocker of `type`.
class BlockerScore : public TileScoreOverride {
  public:
    BlockerType type = BlockerType::None;
    std::string_view TypeName() const override { return EnumName(type); }
};

}  // namespace puzzle
