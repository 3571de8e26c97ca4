#pragma once
#include "puzzle/level/BlockType.h"
#include "puzzle/tiles/TileEntity.h"

namespace puzzle {

// A block on the board: a colour block, an empty placeholder, a ball, a stone or a collectable.
class Block : public TileEntity {
  public:
    BlockType type = BlockType::Block1;
};

}  // namespace puzzle
