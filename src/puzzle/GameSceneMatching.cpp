#include <algorithm>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "puzzle/FloatingScoreText.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/GameTiming.h"
#include "puzzle/hud/GameUi.h"
#include "puzzle/hud/ProgressBar.h"
#include "puzzle/popups/RegenLevelPopup.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/Booster.h"

using engine::GameObject;

namespace puzzle {

namespace {

constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr int kMaxHintAttempts = 100;

bool HasBlockOfType(const GameObject* obj, BlockType type) {
    const Block* block = obj ? obj->GetComponent<Block>() : nullptr;
    return block && block->type == type;
}

void Contains(const std::vector<GameObject*>& list, GameObject* obj, bool& found) {
    found = std::find(list.begin(), list.end(), obj) != list.end();
}

// Tweens a tile to its cell; it gets "Falling" when it arrives while still active.
void FallTo(GameObject* obj, engine::Vec2 target, float duration) {
    const int id = engine::Tweens::Get().Move(obj, {target.x, target.y, obj->Position().z},
                                              duration, engine::Ease::InQuad);
    const uint64_t objId = obj->Id();
    engine::Tweens::Get().OnComplete(id, [objId] {
        GameObject* o = engine::World::Get().FindById(objId);
        if (o && o->ActiveInHierarchy())
            if (auto* animator = o->GetComponent<engine::Animator>())
                animator->SetTrigger("Falling");
    });
}

void SetOrder(GameObject* obj, int order) {
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = order;
}

}  // namespace

void GameScene::GetMatches(GameObject* obj, std::vector<GameObject*>& matchedTiles) {
    const int idx = CellOf(obj);
    const Block* block = obj ? obj->GetComponent<Block>() : nullptr;
    if (idx < 0 || !block)
        return;
    const BlockType type = block->type;
    const int x = idx % level.width;
    const int y = idx / level.width;
    bool anyNeighbour = false;
    for (const auto& d : kNeighbours)
        if (HasBlockOfType(TileAt(x + d[0], y + d[1]), type))
            anyNeighbour = true;
    if (!anyNeighbour)
        return;
    bool listed = false;
    Contains(matchedTiles, obj, listed);
    if (!listed)
        matchedTiles.push_back(obj);
    for (const auto& d : kNeighbours) {
        GameObject* neighbour = TileAt(x + d[0], y + d[1]);
        if (!HasBlockOfType(neighbour, type))
            continue;
        Contains(matchedTiles, neighbour, listed);
        if (!listed)
            GetMatches(neighbour, matchedTiles);
    }
}

void GameScene::DestroyBlock(GameObject* obj) {
    const int idx = CellOf(obj);
    if (idx < 0)
        return;
    std::vector<GameObject*> group;
    GetMatches(obj, group);
    if (group.empty()) {
        if (auto* animator = obj->GetComponent<engine::Animator>())
            animator->SetTrigger("NoMatches");
        PlaySound("CubePressError");
        ApplyPenalty();
        return;
    }
    const engine::Vec3 tappedAt = obj->Position();
    int total = 0;
    for (GameObject* member : group) {
        const int cell = CellOf(member);
        if (cell < 0)
            continue;
        if (GameObject* ice = blockers[static_cast<size_t>(cell)])
            total += DestroyIce(ice, cell);
        total += DestroyConnectedStones(cell);
        total += DestroyTileEntity(member, cell, true);
    }
    ShowScoreText(total, tappedAt);
    UpdateScore(total);
    CreateBooster(static_cast<int>(group.size()), idx);
    PerformMove(true);
    StartSettle();
}

int GameScene::DestroyTileEntity(GameObject* obj, int idx, bool playSound) {
    auto* entity = obj->GetComponent<TileEntity>();
    const Block* block = obj->GetComponent<Block>();
    if (block)
        gameState.collectedBlocks[block->type] += 1;
    const auto* booster = obj->GetComponent<Booster>();
    const int score = block     ? gameConfig.GetScore(block->type)
                      : booster ? gameConfig.GetScore(booster->type)
                                : 0;
    if (entity && gamePools)
        GamePools::PlayParticlesAt(gamePools->GetParticles(*entity), obj->Position());
    if (block && (block->type == BlockType::Ball || block->type == BlockType::Stone || playSound))
        PlaySound(block->type == BlockType::Ball    ? "Ball"
                  : block->type == BlockType::Stone ? "Stone"
                                                    : "CubePress");
    if (entity)
        entity->Explode();
    tileEntities[static_cast<size_t>(idx)] = nullptr;
    ReturnTile(obj);
    return score;
}

void GameScene::ShowScoreText(int score, engine::Vec3 position) {
    if (!scoreTextPool || !canvas || !mainCamera)
        return;
    GameObject* obj = scoreTextPool->GetObject();
    obj->SetParent(canvas);
    if (auto* text = obj->GetComponent<engine::Text>())
        text->text = "+" + std::to_string(score);
    const auto& device = engine::Device::Get();
    const engine::Vec2 size =
        canvas->GetComponent<engine::Canvas>()
            ? canvas->GetComponent<engine::Canvas>()->Size(device.screenWidth, device.screenHeight)
            : engine::Vec2{720, 1280};
    const engine::Vec2 v = mainCamera->WorldToViewport(position);
    obj->localPosition = {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2, 0};
    if (auto* floating = obj->GetComponent<FloatingScoreText>())
        floating->Rise();
}

void GameScene::UpdateScore(int score) {
    gameState.score += score;
    if (!gameUi)
        return;
    if (gameUi->scoreText)
        gameUi->scoreText->text = std::to_string(gameState.score);
    if (gameUi->progressBar)
        gameUi->progressBar->UpdateProgressBar(gameState.score);
}

void GameScene::StartSettle() {
    gameObject->StartTask(ApplyGravityAsync());
}

engine::Task GameScene::ApplyGravityAsync() {
    co_await engine::Wait(GameTiming::kSettleBeforeGravity);
    ApplyGravity();
    co_await engine::Wait(GameTiming::kSettleAfterGravity);
    CheckForCollectables();
    CheckEndGame();
}

void GameScene::ApplyGravity() {
    const int w = level.width;
    const int h = level.height;
    auto cell = [&](int x, int y) -> GameObject*& {
        return tileEntities[static_cast<size_t>(x + y * w)];
    };
    for (int x = 0; x < w; ++x)
        for (int y = h - 1; y >= 0; --y) {
            GameObject* obj = cell(x, y);
            if (!obj || IsEmptyBlock(obj) || IsStoneBlock(obj))
                continue;
            int target = -1;
            for (int r = y; r < h; ++r) {
                GameObject* below = cell(x, r);
                if (!below)
                    target = r;
                else if (IsStoneBlock(below))
                    break;
            }
            if (target < 0)
                continue;
            cell(x, target) = obj;
            cell(x, y) = nullptr;
            FallTo(obj, tilePositions[static_cast<size_t>(x + target * w)], blockFallSpeed);
        }
    for (int x = 0; x < w; ++x) {
        int n = 0;
        for (int y = 0; y < h && !IsStoneBlock(cell(x, y)); ++y)
            if (!cell(x, y))
                ++n;
        if (n == 0)
            continue;
        const engine::Vec2 top = tilePositions[static_cast<size_t>(x)];
        for (int y = 0; y < h; ++y) {
            if (IsStoneBlock(cell(x, y)))
                break;
            if (!cell(x, y)) {
                GameObject* obj = CreateNewBlock();
                if (!obj)
                    continue;
                obj->SetPosition(
                    {top.x, top.y + (blockHeight + verticalSpacing) * static_cast<float>(n), 0});
                cell(x, y) = obj;
                FallTo(obj, tilePositions[static_cast<size_t>(x + y * w)], blockFallSpeed);
                --n;
            }
            SetOrder(cell(x, y), h - y);
        }
    }
}

GameObject* GameScene::CreateNewBlock() {
    if (!gamePools)
        return nullptr;
    const int r = engine::Random::Range(0, 100);
    TileEntity* entity = nullptr;
    if (generatedCollectables < neededCollectables && r < level.collectableChance &&
        gamePools->collectablePool) {
        ++generatedCollectables;
        entity = gamePools->collectablePool->GetObject()->GetComponent<TileEntity>();
    } else {
        entity = gamePools->GetRandomBlock(level);
    }
    return entity ? CreateBlock(entity->gameObject) : nullptr;
}

void GameScene::HighlightRandomMatch() {
    if (suggestedMatch)
        return;
    suggestedMatchBlocks.clear();
    // A board that is empty for a moment (between a blast and its refill) has nothing to
    // hint and nothing to reshuffle.
    if (std::none_of(tileEntities.begin(), tileEntities.end(),
                     [](GameObject* o) { return o != nullptr; }))
        return;
    const int cells = static_cast<int>(tileEntities.size());
    int attempts = 0;
    while (true) {
        GameObject* obj = tileEntities[static_cast<size_t>(engine::Random::Range(0, cells))];
        if (!obj)
            continue;
        if (++attempts == kMaxHintAttempts)
            break;
        if (!IsColorBlock(obj))
            continue;
        GetMatches(obj, suggestedMatchBlocks);
        const bool anyFree = std::any_of(
            suggestedMatchBlocks.begin(), suggestedMatchBlocks.end(),
            [this](GameObject* o) { return blockers[static_cast<size_t>(CellOf(o))] == nullptr; });
        if (!anyFree)
            suggestedMatchBlocks.clear();
        if (!suggestedMatchBlocks.empty())
            break;
    }
    if (!suggestedMatchBlocks.empty()) {
        for (GameObject* obj : suggestedMatchBlocks)
            if (auto* animator = obj->GetComponent<engine::Animator>())
                animator->SetTrigger("SuggestedMatch");
        suggestedMatch = true;
        return;
    }
    OpenPopup<RegenLevelPopup>("Popups/RegenLevelPopup");
    gameObject->StartTask(RegenerateLevel());
}

engine::Task GameScene::RegenerateLevel() {
    co_await engine::Wait(GameTiming::kRegenerateDelay);
    for (int x = 0; x < level.width; ++x)
        for (int y = 0; y < level.height; ++y) {
            const auto i = static_cast<size_t>(x + y * level.width);
            GameObject* old = tileEntities[i];
            if (!IsColorBlock(old))
                continue;
            ReturnTile(old);
            tileEntities[i] = nullptr;
            GameObject* fresh = CreateNewBlock();
            if (!fresh)
                continue;
            fresh->SetPosition({tilePositions[i].x, tilePositions[i].y, 0});
            SetOrder(fresh, level.height - y);
            tileEntities[i] = fresh;
        }
}

}  // namespace puzzle
