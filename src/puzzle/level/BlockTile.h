#pragma once
#include "puzzle/level/BlockType.h"
#include "puzzle/level/LevelTile.h"

namespace puzzle {

// A cell that starts with a block of `type`.
class BlockTile : public LevelTile {
  public:
    BlockType type = BlockType::Block1;
};

}  // namespace puzzle
