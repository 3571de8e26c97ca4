#pragma once
#include "puzzle/level/BlockType.h"
#include "puzzle/level/TileScoreOverride.h"

namespace puzzle {

// The score of a destroyed block of `type`.
class BlockScore : public TileScoreOverride {
  public:
    BlockType type = BlockType::Block1;
    std::string_view TypeName() const override { return EnumName(type); }
};

}  // namespace puzzle
