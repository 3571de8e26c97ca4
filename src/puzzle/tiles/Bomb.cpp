#include "puzzle/tiles/Bomb.h"

#include "engine/GameObject.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/tiles/TileBoard.h"

namespace puzzle {

namespace {

constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

void AddRow(Booster& b, std::vector<engine::GameObject*>& tiles, const TileBoard& board, int y) {
    for (int x = 0; x < board.BoardWidth(); ++x)
        b.AddTile(tiles, board, x, y);
}

void AddColumn(Booster& b, std::vector<engine::GameObject*>& tiles, const TileBoard& board, int x) {
    for (int y = 0; y < board.BoardHeight(); ++y)
        b.AddTile(tiles, board, x, y);
}

const Bomb* BombAt(const TileBoard& board, int x, int y) {
    if (x < 0 || x >= board.BoardWidth() || y < 0 || y >= board.BoardHeight())
        return nullptr;
    engine::GameObject* tile = board.TileAt(x, y);
    return tile ? tile->GetComponent<Bomb>() : nullptr;
}

}  // namespace

std::vector<engine::GameObject*> Bomb::Resolve(GameScene& scene, int idx) {
    hasMatchingCombo = false;
    hasNonMatchingCombo = false;
    std::vector<engine::GameObject*> tiles;
    const int x = idx % scene.BoardWidth();
    const int y = idx / scene.BoardWidth();
    const ComboType combo = GetCombo(scene, x, y);
    if (direction == Direction::Horizontal) {
        AddRow(*this, tiles, scene, y);
        if (combo == ComboType::Matching) {
            AddRow(*this, tiles, scene, y - 1);
            AddRow(*this, tiles, scene, y + 1);
            hasMatchingCombo = true;
        } else if (combo == ComboType::NonMatching) {
            AddColumn(*this, tiles, scene, x);
            hasNonMatchingCombo = true;
        }
    } else {
        AddColumn(*this, tiles, scene, x);
        if (combo == ComboType::Matching) {
            AddColumn(*this, tiles, scene, x - 1);
            AddColumn(*this, tiles, scene, x + 1);
            hasMatchingCombo = true;
        } else if (combo == ComboType::NonMatching) {
            AddRow(*this, tiles, scene, y);
            hasNonMatchingCombo = true;
        }
    }
    return tiles;
}

Bomb::ComboType Bomb::GetCombo(const TileBoard& board, int x, int y) const {
    bool matching = false;
    bool nonMatching = false;
    for (const auto& d : kNeighbours) {
        if (!IsCombo(board, x + d[0], y + d[1]))
            continue;
        if (IsMatchingCombo(board, x + d[0], y + d[1]))
            matching = true;
        else
            nonMatching = true;
    }
    if (nonMatching)
        return ComboType::NonMatching;
    return matching ? ComboType::Matching : ComboType::None;
}

bool Bomb::IsCombo(const TileBoard& board, int x, int y) const {
    return BombAt(board, x, y) != nullptr;
}

bool Bomb::IsMatchingCombo(const TileBoard& board, int x, int y) const {
    const Bomb* other = BombAt(board, x, y);
    return other && other->direction == direction;
}

void Bomb::ShowFx(GamePools& gamePools, GameScene& scene, int idx) {
    const int x = idx % scene.BoardWidth();
    const int y = idx / scene.BoardWidth();
    ShowFx(gamePools, scene, x, y, direction);
    if (hasMatchingCombo) {
        if (direction == Direction::Horizontal) {
            ShowFx(gamePools, scene, x, y - 1, direction);
            ShowFx(gamePools, scene, x, y + 1, direction);
        } else {
            ShowFx(gamePools, scene, x - 1, y, direction);
            ShowFx(gamePools, scene, x + 1, y, direction);
        }
    } else if (hasNonMatchingCombo) {
        ShowFx(gamePools, scene, x, y,
               direction == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal);
    }
    scene.PlaySound("Bomb");
}

void Bomb::ShowFx(GamePools& gamePools, GameScene& scene, int x, int y, Direction fxDirection) {
    if (!scene.IsValidTileEntity({x, y}))
        return;
    const engine::Vec2 at = scene.tilePositions[static_cast<size_t>(x + y * scene.BoardWidth())];
    GamePools::PlayEffectAt(gamePools.GetBoosterParticlesPool(fxDirection == Direction::Horizontal
                                                                  ? BoosterType::HorizontalBomb
                                                                  : BoosterType::VerticalBomb),
                            {at.x, at.y, 0});
}

}  // namespace puzzle
