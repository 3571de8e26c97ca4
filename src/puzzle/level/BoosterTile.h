#pragma once
#include "puzzle/level/BoosterType.h"
#include "puzzle/level/LevelTile.h"

namespace puzzle {

// A cell that starts with a booster of `type`.
class BoosterTile : public LevelTile {
  public:
    BoosterType type = BoosterType::HorizontalBomb;
};

}  // namespace puzzle
