#pragma once
#include "puzzle/tiles/Booster.h"

namespace puzzle {

class TileBoard;

// Clears the 3×3 square around its cell; next to another dynamite the 5×5 square.
class Dynamite : public Booster {
  public:
    std::vector<engine::GameObject*> Resolve(GameScene& scene, int idx) override;
    void ShowFx(GamePools& gamePools, GameScene& scene, int idx) override;
    bool GetCombo(const TileBoard& board, int x, int y) const;
    bool IsCombo(const TileBoard& board, int x, int y) const;
};

}  // namespace puzzle
