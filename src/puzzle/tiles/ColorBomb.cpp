#include "puzzle/tiles/ColorBomb.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/TileBoard.h"

namespace puzzle {

namespace {

constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

bool HoldsColorBomb(const TileBoard& board, int x, int y) {
    if (x < 0 || x >= board.BoardWidth() || y < 0 || y >= board.BoardHeight())
        return false;
    engine::GameObject* tile = board.TileAt(x, y);
    return tile && tile->GetComponent<ColorBomb>();
}

}  // namespace

bool ColorBomb::IsCombo(const TileBoard& board, int x, int y) const {
    return HoldsColorBomb(board, x, y);
}

bool ColorBomb::GetCombo(const TileBoard& board, int x, int y) const {
    for (const auto& d : kNeighbours)
        if (IsCombo(board, x + d[0], y + d[1]))
            return true;
    return false;
}

std::vector<engine::GameObject*> ColorBomb::Resolve(GameScene& scene, int idx) {
    std::vector<engine::GameObject*> tiles;
    const int w = scene.BoardWidth();
    const int x = idx % w;
    const int y = idx / w;
    const bool combo = GetCombo(scene, x, y);
    int colour = -1;
    if (!combo && !scene.level.availableColors.empty()) {
        const int drawn =
            engine::Random::Range(0, static_cast<int>(scene.level.availableColors.size()));
        colour = static_cast<int>(scene.level.availableColors[static_cast<size_t>(drawn)]);
    }
    for (int row = 0; row < scene.BoardHeight(); ++row)
        for (int col = 0; col < w; ++col) {
            engine::GameObject* tile = scene.TileAt(col, row);
            if (!tile)
                continue;
            if (combo ? scene.IsColorBlock(tile)
                      : (tile->GetComponent<Block>() &&
                         static_cast<int>(tile->GetComponent<Block>()->type) == colour))
                AddTile(tiles, scene, col, row);
        }
    AddTile(tiles, scene, x, y);
    if (combo)
        for (const auto& d : kNeighbours)
            if (IsCombo(scene, x + d[0], y + d[1]))
                AddTile(tiles, scene, x + d[0], y + d[1]);
    return tiles;
}

void ColorBomb::ShowFx(GamePools& gamePools, GameScene& scene, int idx) {
    const engine::Vec2 at = scene.tilePositions[static_cast<size_t>(idx)];
    GamePools::PlayEffectAt(gamePools.colorBombParticlesPool, {at.x, at.y, 0});
    scene.PlaySound("ColorBomb");
}

}  // namespace puzzle
