#include "puzzle/tiles/Dynamite.h"

#include "engine/GameObject.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/tiles/TileBoard.h"

namespace puzzle {

namespace {

constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

}  // namespace

bool Dynamite::IsCombo(const TileBoard& board, int x, int y) const {
    if (x < 0 || x >= board.BoardWidth() || y < 0 || y >= board.BoardHeight())
        return false;
    engine::GameObject* tile = board.TileAt(x, y);
    return tile && tile->GetComponent<Dynamite>();
}

bool Dynamite::GetCombo(const TileBoard& board, int x, int y) const {
    for (const auto& d : kNeighbours)
        if (IsCombo(board, x + d[0], y + d[1]))
            return true;
    return false;
}

std::vector<engine::GameObject*> Dynamite::Resolve(GameScene& scene, int idx) {
    std::vector<engine::GameObject*> tiles;
    const int x = idx % scene.BoardWidth();
    const int y = idx / scene.BoardWidth();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            AddTile(tiles, scene, x + dx, y + dy);
    if (GetCombo(scene, x, y)) {
        for (int dx = -2; dx <= 2; ++dx)
            AddTile(tiles, scene, x + dx, y - 2);
        for (int dy = -1; dy <= 1; ++dy) {
            AddTile(tiles, scene, x - 2, y + dy);
            AddTile(tiles, scene, x + 2, y + dy);
        }
        for (int dx = -2; dx <= 2; ++dx)
            AddTile(tiles, scene, x + dx, y + 2);
    }
    return tiles;
}

void Dynamite::ShowFx(GamePools& gamePools, GameScene& scene, int idx) {
    const engine::Vec2 at = scene.tilePositions[static_cast<size_t>(idx)];
    GamePools::PlayEffectAt(gamePools.dynamiteParticlesPool, {at.x, at.y, 0});
    scene.PlaySound("Dynamite");
}

}  // namespace puzzle
