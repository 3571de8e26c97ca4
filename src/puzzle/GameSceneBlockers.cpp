#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/tiles/Block.h"

using engine::GameObject;

namespace puzzle {

namespace {

constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr int kCollectableScore = 100;

bool IsBallOrStone(const GameObject* obj) {
    const Block* block = obj ? obj->GetComponent<Block>() : nullptr;
    return block && (block->type == BlockType::Ball || block->type == BlockType::Stone);
}

bool IsCollectable(const GameObject* obj) {
    const Block* block = obj ? obj->GetComponent<Block>() : nullptr;
    return block && block->type == BlockType::Collectable;
}

}  // namespace

int GameScene::DestroyIce(GameObject* obj, int idx) {
    const int score = gameConfig.GetBlockerScore(BlockerType::Ice);
    GameObject* ice = blockers[static_cast<size_t>(idx)];
    ReturnTile(ice);
    gameState.collectedBlockers[BlockerType::Ice] += 1;
    blockers[static_cast<size_t>(idx)] = nullptr;
    if (gamePools)
        GamePools::PlayEffectAt(gamePools->iceParticlesPool, obj->Position());
    PlaySound("IceBreak");
    return score;
}

int GameScene::DestroyConnectedStones(int idx) {
    int score = 0;
    const int x = idx % level.width;
    const int y = idx / level.width;
    for (const auto& d : kNeighbours) {
        GameObject* neighbour = TileAt(x + d[0], y + d[1]);
        if (IsBallOrStone(neighbour))
            score += DestroyTileEntity(neighbour, x + d[0] + (y + d[1]) * level.width, true);
    }
    return score;
}

bool GameScene::CheckForCollectables() {
    std::vector<GameObject*> collected;
    for (int x = 0; x < level.width; ++x)
        for (int y = level.height - 1; y >= 0; --y) {
            GameObject* obj = TileAt(x, y);
            if (!obj || IsEmptyBlock(obj))
                continue;
            if (IsCollectable(obj)) {
                tileEntities[static_cast<size_t>(x + y * level.width)] = nullptr;
                collected.push_back(obj);
            }
            break;
        }
    for (GameObject* obj : collected) {
        gameState.collectedBlocks[BlockType::Collectable] += 1;
        ShowScoreText(kCollectableScore, obj->Position());
        UpdateScore(kCollectableScore);
        auto* entity = obj->GetComponent<TileEntity>();
        if (entity && gamePools)
            GamePools::PlayParticlesAt(gamePools->GetParticles(*entity), obj->Position());
        PlaySound("Collectable");
        if (entity)
            entity->Explode();
        ReturnTile(obj);
    }
    if (collected.empty())
        return false;
    PerformMove(false);
    StartSettle();
    return true;
}

}  // namespace puzzle
