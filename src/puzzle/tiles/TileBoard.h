#pragma once
#include "engine/Math.h"

namespace puzzle {

// The cells of a board as the tiles' effects see them; the game scene provides it.
class TileBoard {
  public:
    virtual ~TileBoard() = default;
    virtual int BoardWidth() const = 0;
    virtual int BoardHeight() const = 0;
    // Where cell (x, y) sits in the world; (x, y) must be on the board.
    virtual engine::Vec2 CellPosition(int x, int y) const = 0;
};

}  // namespace puzzle
