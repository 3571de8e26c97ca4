#pragma once
#include "puzzle/tiles/Booster.h"

namespace puzzle {

// A row or column bomb. Next to another bomb it combines: with one of its own direction it
// clears three lines, with one of the other direction its row and its column.
class Bomb : public Booster {
  public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    Direction direction = Direction::Horizontal;

    void ShowFx(GamePools& gamePools, const TileBoard& board, int idx, BoosterCombo combo) override;

  private:
    // One line effect through cell (x, y) along `fxDirection`; nothing off the board.
    static void LineFx(GamePools& gamePools, const TileBoard& board, int x, int y,
                       Direction fxDirection);
};

}  // namespace puzzle
