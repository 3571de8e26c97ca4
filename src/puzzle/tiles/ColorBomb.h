#pragma once
#include "puzzle/tiles/Booster.h"

namespace puzzle {

class TileBoard;

// Clears every block of one colour drawn from the level's colours; next to another colour bomb
// it clears every colour block of the board.
class ColorBomb : public Booster {
  public:
    std::vector<engine::GameObject*> Resolve(GameScene& scene, int idx) override;
    void ShowFx(GamePools& gamePools, GameScene& scene, int idx) override;
    bool GetCombo(const TileBoard& board, int x, int y) const;
    bool IsCombo(const TileBoard& board, int x, int y) const;
};

}  // namespace puzzle
