#pragma once
#include "puzzle/tiles/Booster.h"

namespace puzzle {

// Clears the 3×3 square around its cell; next to another dynamite the 5×5 square.
class Dynamite : public Booster {
  public:
    void ShowFx(GamePools& gamePools, const TileBoard& board, int idx, BoosterCombo combo) override;
};

}  // namespace puzzle
