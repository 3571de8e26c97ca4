#pragma once
#include "puzzle/tiles/Booster.h"

namespace puzzle {

class TileBoard;

// A row or column bomb. Next to another bomb it combines: with one of its own direction it
// clears three lines, with one of the other direction its row and its column.
class Bomb : public Booster {
  public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class ComboType { None = 0, Matching = 1, NonMatching = 2 };

    Direction direction = Direction::Horizontal;
    // What the current activation found; set by Resolve, read by ShowFx.
    bool hasMatchingCombo = false;
    bool hasNonMatchingCombo = false;

    std::vector<engine::GameObject*> Resolve(GameScene& scene, int idx) override;
    void ShowFx(GamePools& gamePools, GameScene& scene, int idx) override;
    // One line effect through cell (x, y) along `fxDirection`.
    void ShowFx(GamePools& gamePools, GameScene& scene, int x, int y, Direction fxDirection);

    ComboType GetCombo(const TileBoard& board, int x, int y) const;
    bool IsCombo(const TileBoard& board, int x, int y) const;
    bool IsMatchingCombo(const TileBoard& board, int x, int y) const;
};

}  // namespace puzzle
