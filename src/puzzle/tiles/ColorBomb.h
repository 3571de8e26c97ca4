#pragma once
#include "puzzle/tiles/Booster.h"

namespace puzzle {

// Clears every block of one colour drawn from the level's colours; next to another colour bomb
// it clears every colour block of the board.
class ColorBomb : public Booster {
  public:
    void ShowFx(GamePools& gamePools, const TileBoard& board, int idx, BoosterCombo combo) override;
};

}  // namespace puzzle
