#include "puzzle/tiles/Booster.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/TileBoard.h"

namespace puzzle {

std::vector<engine::GameObject*> Booster::Resolve(GameScene& /*scene*/, int /*idx*/) {
    return {};
}

void Booster::ShowFx(GamePools& /*gamePools*/, GameScene& /*scene*/, int /*idx*/) {}

void Booster::AddTile(std::vector<engine::GameObject*>& tiles, const TileBoard& board, int x,
                      int y) {
    if (x < 0 || x >= board.BoardWidth() || y < 0 || y >= board.BoardHeight())
        return;
    engine::GameObject* tile = board.TileAt(x, y);
    if (tile == nullptr)
        return;
    if (const auto* block = tile->GetComponent<Block>())
        if (block->type == BlockType::Empty || block->type == BlockType::Collectable)
            return;
    if (std::find(tiles.begin(), tiles.end(), tile) != tiles.end())
        return;
    tiles.push_back(tile);
}

}  // namespace puzzle
