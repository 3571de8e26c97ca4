#pragma once
#include "puzzle/level/BlockerType.h"
#include "puzzle/tiles/TileEntity.h"

namespace puzzle {

// An overlay that covers a cell (the ice).
class Blocker : public TileEntity {
  public:
    BlockerType type = BlockerType::Ice;
};

}  // namespace puzzle
