#pragma once
#include "puzzle/level/BoosterType.h"
#include "puzzle/model/BoardEvent.h"
#include "puzzle/tiles/TileEntity.h"

namespace puzzle {

class GamePools;
class TileBoard;

// A booster tile. What it clears is the board model's; the tile shows it going off: the base
// class shows nothing, the concrete boosters their effects.
class Booster : public TileEntity {
  public:
    BoosterType type = BoosterType::HorizontalBomb;

    // Visual and sound effect of going off in cell `idx` with `combo`.
    virtual void ShowFx(GamePools& gamePools, const TileBoard& board, int idx, BoosterCombo combo);
};

}  // namespace puzzle
