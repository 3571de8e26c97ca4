#pragma once
#include "puzzle/level/BlockerType.h"

namespace puzzle {

// One cell of a level file; BlockTile or BoosterTile says what starts in it.
class LevelTile {
  public:
    virtual ~LevelTile() = default;
    // Ice puts an ice blocker over the cell.
    BlockerType blockerType = BlockerType::None;
};

}  // namespace puzzle
