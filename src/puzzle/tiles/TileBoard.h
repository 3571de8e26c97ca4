#pragma once

namespace engine {
class GameObject;
}

namespace puzzle {

// The cells of a board as tile entities see them; the game scene provides it.
class TileBoard {
  public:
    virtual ~TileBoard() = default;
    virtual int BoardWidth() const = 0;
    virtual int BoardHeight() const = 0;
    // The object in cell (x, y) of the board, or nullptr while that cell is empty.
    virtual engine::GameObject* TileAt(int x, int y) const = 0;
};

}  // namespace puzzle
