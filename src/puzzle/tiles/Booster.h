#pragma once
#include <vector>

#include "puzzle/level/BoosterType.h"
#include "puzzle/tiles/TileEntity.h"

namespace engine {
class GameObject;
}

namespace puzzle {

class GamePools;
class GameScene;
class TileBoard;

// A booster tile. Going off in a cell, it clears the cells that Resolve returns; the base class
// clears nothing and shows nothing, the concrete boosters give the patterns.
class Booster : public TileEntity {
  public:
    BoosterType type = BoosterType::HorizontalBomb;

    // The objects this booster clears when it goes off in cell `idx`.
    virtual std::vector<engine::GameObject*> Resolve(GameScene& scene, int idx);
    // Visual and sound effect of going off in cell `idx`.
    virtual void ShowFx(GamePools& gamePools, GameScene& scene, int idx);
    // Appends the object of cell (x, y) to `tiles` unless the cell is off the board or empty,
    // holds an Empty placeholder or a Collectable, or its object is already listed: boosters
    // never destroy placeholders or collectables.
    virtual void AddTile(std::vector<engine::GameObject*>& tiles, const TileBoard& board, int x,
                         int y);
};

}  // namespace puzzle
