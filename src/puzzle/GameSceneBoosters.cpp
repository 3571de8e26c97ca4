#include <algorithm>
#include <string>
#include <utility>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/StoredCount.h"
#include "engine/Tweens.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/hud/BuyBoosterButton.h"
#include "puzzle/popups/BoosterAwardPopup.h"
#include "puzzle/tiles/Booster.h"

using engine::GameObject;
using engine::Prefs;

namespace puzzle {

namespace {

constexpr float kOverlayFadeInTime = 0.4f;
constexpr float kOverlayFadeOutTime = 0.2f;
constexpr double kAwardStartDelay = 1.0;
constexpr double kAwardPopupTime = 1.5;
constexpr double kAwardPlaceInterval = 0.25;
constexpr double kAwardBlastInterval = 0.5;

std::string BoosterKey(BoosterType type) {
    return "num_boosters_" + std::to_string(static_cast<int>(type));
}

void SetOverlayAlpha(GameObject* panel, GameObject* text, float alpha) {
    for (GameObject* obj : {panel, text})
        if (obj)
            if (auto* group = obj->GetComponent<engine::CanvasGroup>())
                group->alpha = alpha;
}

void SetOverlayBlocking(GameObject* panel, bool blocks) {
    if (panel)
        if (auto* group = panel->GetComponent<engine::CanvasGroup>())
            group->blocksRaycasts = blocks;
}

}  // namespace

engine::ObjectPool* GameScene::GetBoosterPool(BoosterType type) const {
    return gamePools ? gamePools->GetBoosterPool(type) : nullptr;
}

void GameScene::CreateBooster(int numMatchedBlocks, int blockIdx) {
    std::vector<std::pair<BoosterType, int>> reached;
    for (const auto& [type, needed] : gameConfig.boosterNeededMatches)
        if (numMatchedBlocks >= needed)
            reached.emplace_back(type, needed);
    if (reached.empty())
        return;
    int largest = 0;
    for (const auto& entry : reached)
        largest = std::max(largest, entry.second);
    std::erase_if(reached, [largest](const auto& entry) { return entry.second != largest; });
    const auto& [type, needed] =
        reached[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(reached.size())))];
    engine::ObjectPool* pool = GetBoosterPool(type);
    if (pool)
        PlaceBoosterObject(pool->GetObject(), blockIdx);
}

void GameScene::CreateBooster(BoosterType type, int blockIdx) {
    engine::ObjectPool* pool = GetBoosterPool(type);
    if (pool)
        PlaceBoosterObject(CreateBlock(pool->GetObject()), blockIdx);
}

void GameScene::PlaceBoosterObject(GameObject* obj, int idx) {
    const engine::Vec2 at = tilePositions[static_cast<size_t>(idx)];
    obj->SetPosition({at.x, at.y, 0});
    tileEntities[static_cast<size_t>(idx)] = obj;
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = level.height - idx / level.width;
    if (gamePools)
        GamePools::PlayEffectAt(gamePools->boosterSpawnParticlesPool, obj->Position());
}

void GameScene::DestroyBooster(GameObject* obj) {
    std::vector<GameObject*> blocksToDestroy;
    std::vector<GameObject*> usedBoosters;
    const engine::Vec3 at = obj->Position();
    DestroyBoosterRecursive(obj, blocksToDestroy, usedBoosters);
    int total = 0;
    for (GameObject* tile : blocksToDestroy) {
        const int cell = CellOf(tile);
        if (cell < 0)
            continue;
        if (GameObject* ice = blockers[static_cast<size_t>(cell)])
            total += DestroyIce(ice, cell);
        total += DestroyTileEntity(tile, cell, false);
    }
    ShowScoreText(total, at);
    UpdateScore(total);
    PerformMove(true);
    StartSettle();
}

void GameScene::DestroyBoosterRecursive(GameObject* obj, std::vector<GameObject*>& blocks,
                                        std::vector<GameObject*>& used) {
    auto* booster = obj->GetComponent<Booster>();
    const int idx = CellOf(obj);
    if (!booster || idx < 0)
        return;
    std::vector<GameObject*> tiles = booster->Resolve(*this, idx);
    used.push_back(obj);
    if (gamePools)
        booster->ShowFx(*gamePools, *this, idx);
    if (!currentlyAwardingBoosters)
        for (GameObject* tile : tiles)
            if (IsBoosterBlock(tile) && std::find(used.begin(), used.end(), tile) == used.end()) {
                used.push_back(tile);
                DestroyBoosterRecursive(tile, blocks, used);
            }
    for (GameObject* tile : tiles)
        if (std::find(blocks.begin(), blocks.end(), tile) == blocks.end())
            blocks.push_back(tile);
}

void GameScene::SetPurchasableBoostersData() {
    BuyBoosterButton* buttons[] = {buyBooster1Button, buyBooster2Button, buyBooster3Button,
                                   buyBooster4Button};
    for (int n = 0; n < 4; ++n) {
        BuyBoosterButton* button = buttons[n];
        if (!button)
            continue;
        const auto type = static_cast<BoosterType>(n);
        auto it = level.availableBoosters.find(type);
        if (it != level.availableBoosters.end() && it->second) {
            button->gameObject->SetActive(true);
            button->UpdateAmount(engine::ReadStoredCount(BoosterKey(type)));
        } else {
            button->gameObject->SetActive(false);
        }
    }
}

void GameScene::OnBooster1ButtonPressed() {
    OnBoosterButtonPressed(buyBooster1Button);
}
void GameScene::OnBooster2ButtonPressed() {
    OnBoosterButtonPressed(buyBooster2Button);
}
void GameScene::OnBooster3ButtonPressed() {
    OnBoosterButtonPressed(buyBooster3Button);
}
void GameScene::OnBooster4ButtonPressed() {
    OnBoosterButtonPressed(buyBooster4Button);
}

void GameScene::OnBoosterButtonPressed(BuyBoosterButton* button) {
    if (currentlyAwardingBoosters || gameFinished || !button)
        return;
    if (engine::ReadStoredCount(BoosterKey(button->boosterType)) != 0)
        EnableBoosterMode(button);
}

void GameScene::EnableBoosterMode(BuyBoosterButton* button) {
    boosterMode = true;
    currentBoosterButton = button;
    FadeInInGameBoosterOverlay();
}

void GameScene::FadeInInGameBoosterOverlay() {
    GameObject* panel = ingameBoosterPanel;
    GameObject* text = ingameBoosterText;
    ingameBoosterBgTweenId = engine::Tweens::Get().Value(
        0, 1, kOverlayFadeInTime, [panel, text](float v) { SetOverlayAlpha(panel, text, v); },
        engine::Ease::Linear, gameObject->Id());
    engine::Tweens::Get().OnComplete(ingameBoosterBgTweenId,
                                     [panel] { SetOverlayBlocking(panel, true); });
}

void GameScene::FadeOutInGameBoosterOverlay() {
    GameObject* panel = ingameBoosterPanel;
    GameObject* text = ingameBoosterText;
    engine::Tweens::Get().Cancel(ingameBoosterBgTweenId);
    ingameBoosterBgTweenId = engine::Tweens::Get().Value(
        1, 0, kOverlayFadeOutTime, [panel, text](float v) { SetOverlayAlpha(panel, text, v); },
        engine::Ease::Linear, gameObject->Id());
    engine::Tweens::Get().OnComplete(ingameBoosterBgTweenId,
                                     [panel] { SetOverlayBlocking(panel, false); });
}

void GameScene::HideInGameBoosterOverlay() {
    boosterMode = false;
    currentBoosterButton = nullptr;
    engine::Tweens::Get().Cancel(ingameBoosterBgTweenId);
    ingameBoosterBgTweenId = 0;
    SetOverlayAlpha(ingameBoosterPanel, ingameBoosterText, 0);
    SetOverlayBlocking(ingameBoosterPanel, false);
}

void GameScene::PlaceBooster(int idx) {
    if (!currentBoosterButton)
        return;
    const BoosterType type = currentBoosterButton->boosterType;
    const int owned = engine::ReadStoredCount(BoosterKey(type));
    if (owned <= 0)
        return;
    ReturnTile(tileEntities[static_cast<size_t>(idx)]);
    tileEntities[static_cast<size_t>(idx)] = nullptr;
    CreateBooster(type, idx);
    Prefs::SetInt(BoosterKey(type), owned - 1);
    currentBoosterButton->UpdateAmount(owned - 1);
}

engine::Task GameScene::AwardBoosters() {
    co_await engine::Wait(kAwardStartDelay);
    OpenPopup<BoosterAwardPopup>("Popups/BoosterAwardPopup");
    co_await engine::Wait(kAwardPopupTime);
    currentlyAwardingBoosters = true;
    while (currentLimit > 0) {
        std::vector<int> free;
        for (size_t i = 0; i < tileEntities.size(); ++i)
            if (!tileEntities[i] || IsColorBlock(tileEntities[i]))
                free.push_back(static_cast<int>(i));
        // No empty or colour cell left: the placing ends and the remaining moves are dropped.
        if (free.empty())
            break;
        int cell = -1;
        const int cells = static_cast<int>(tileEntities.size());
        do {
            cell = engine::Random::Range(0, cells);
        } while (tileEntities[static_cast<size_t>(cell)] &&
                 !IsColorBlock(tileEntities[static_cast<size_t>(cell)]));
        ReturnTile(tileEntities[static_cast<size_t>(cell)]);
        tileEntities[static_cast<size_t>(cell)] = nullptr;
        CreateBooster(level.awardedBoosterType, cell);
        PlaySound("BoosterAward");
        currentLimit -= 1;
        UpdateLimitText();
        co_await engine::Wait(kAwardPlaceInterval);
    }
    while (true) {
        auto it = std::find_if(tileEntities.begin(), tileEntities.end(),
                               [this](GameObject* o) { return IsBoosterBlock(o); });
        if (it == tileEntities.end())
            break;
        DestroyBooster(*it);
        co_await engine::Wait(kAwardBlastInterval);
    }
    FinishWonLevel();
}

void GameScene::RerawdItem() {
    const int wins = engine::ReadStoredCount("vantro_successNumber") + 1;
    Prefs::SetInt("vantro_successNumber", wins);
    lastAwardedBooster.reset();
    if (wins % 3 != 0) {
        engine::Log::Debug("次数为:" + std::to_string(wins) + "  不可以整除3");
        return;
    }
    engine::Log::Debug("次数为:" + std::to_string(wins) + "  可以给奖励 ");
    std::vector<BoosterType> unlocked;
    for (int n = 0; n < 4; ++n) {
        const auto type = static_cast<BoosterType>(n);
        auto it = level.availableBoosters.find(type);
        if (it != level.availableBoosters.end() && it->second)
            unlocked.push_back(type);
    }
    BoosterType type = BoosterType::HorizontalBomb;
    if (unlocked.empty())
        engine::Log::Debug("已解锁的道具数量为0，无法随机，直接给第一个解锁的道具 横向 ");
    else
        type = unlocked[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(unlocked.size())))];
    Prefs::SetInt(BoosterKey(type), engine::ReadStoredCount(BoosterKey(type)) + 1);
    lastAwardedBooster = type;
}

}  // namespace puzzle
