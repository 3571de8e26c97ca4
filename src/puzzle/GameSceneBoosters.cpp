/*
 * Handles boosters on the board, on their buttons and after a win. A button press reads the stored
 * count and either enters booster mode, which records the button and fades in an overlay, or shows
 * the empty hint. A later placement takes its type from that recorded button and lowers the same
 * stored count. The board model decides what placing, awarding or destroying does, and Present
 * animates the events it returns. After a win, the moves left are turned into boosters that are
 * then set off one by one before the win flow continues.
 */
#include <algorithm>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/StoredCount.h"
#include "engine/Tweens.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/hud/BuyBoosterButton.h"
#include "puzzle/popups/BoosterAwardPopup.h"
#include "puzzle/tiles/TileEntity.h"

using engine::GameObject;
using engine::Prefs;

namespace puzzle {

namespace {

// Fade and hint times are in seconds, and the hint's offset is in canvas units.
constexpr float kOverlayFadeInTime = 0.4f;
constexpr float kOverlayFadeOutTime = 0.2f;
constexpr float kEmptyHintSeconds = 2.0f;
constexpr float kEmptyHintAboveBoardFoot = 70;
constexpr double kAwardStartDelay = 1.0;
constexpr double kAwardPopupTime = 1.5;
constexpr double kAwardPlaceInterval = 0.25;
constexpr double kAwardBlastInterval = 0.5;

// The key holds the enum's number, so value 2 is stored under "num_boosters_2". Renumbering
// BoosterType would hand a player's saved counts to other boosters.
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

// Takes the object from its pool and returns without touching the cell when the type has no
// template. The cell's slot is simply overwritten, so the caller must be done with whatever it
// held.
void GameScene::CreateBooster(BoosterType type, int idx, bool spawned) {
    TileEntity* entity = gamePools ? gamePools->GetTileEntity(BoardTile::Of(type)) : nullptr;
    if (!entity)
        return;
    GameObject* obj = spawned ? CreateBlock(entity->gameObject) : entity->gameObject;
    const engine::Vec2 at = tilePositions[static_cast<size_t>(idx)];
    obj->SetPosition({at.x, at.y, 0});
    tileEntities[static_cast<size_t>(idx)] = obj;
    // Integer division gives the row, and a smaller row index gets a higher order: with 9 columns
    // and 9 rows, cell 20 is in row 2 and gets order 7.
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = level.height - idx / level.width;
    GamePools::PlayEffectAt(gamePools->boosterSpawnParticlesPool, obj->Position());
}

// An object that is no longer in a cell, or whose cell the model does not hold as a booster, is
// ignored, so no move is spent on it.
void GameScene::DestroyBooster(GameObject* obj) {
    const int idx = CellOf(obj);
    if (idx < 0 || !model_.At(idx).IsBooster())
        return;
    // While the award sets off the boosters one by one, each goes off alone.
    Present(model_.DestroyBooster(idx, !currentlyAwardingBoosters), obj->Position());
    PerformMove(true);
    StartSettle();
}

void GameScene::SetPurchasableBoostersData() {
    BuyBoosterButton* buttons[] = {buyBooster1Button, buyBooster2Button, buyBooster3Button,
                                   buyBooster4Button};
    for (int n = 0; n < 4; ++n) {
        BuyBoosterButton* button = buttons[n];
        if (!button)
            continue;
        // The button's position in the array is the booster's enum value, so the array order and
        // BoosterType must agree. A type missing from the level's map hides its button just like
        // one set to false.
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
    else
        ShowBoosterEmptyHint();
}

void GameScene::ShowBoosterEmptyHint() {
    auto* group =
        boosterEmptyHint ? boosterEmptyHint->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group)
        return;
    // Over the board's foot, in front of the bars.
    boosterEmptyHint->localPosition.y = layout.board.Bottom() + kEmptyHintAboveBoardFoot;
    if (GameObject* parent = boosterEmptyHint->Parent())
        boosterEmptyHint->SetSiblingIndex(parent->Children().size() - 1);
    // A second press within the two seconds would otherwise leave two tweens writing the same
    // alpha.
    engine::Tweens::Get().Cancel(boosterEmptyHintTweenId);
    // Fades in, stays, fades out: the share of the time spent on each end.
    constexpr float kFade = 0.15f;
    // With t running from 0 to 1 over 2 s, the hint fades in for 0.3 s, stays full for 1.4 s and
    // fades out for 0.3 s; at t = 0.075 its alpha is 0.5.
    boosterEmptyHintTweenId = engine::Tweens::Get().Value(
        0, 1, kEmptyHintSeconds,
        [ref = engine::ComponentRef<engine::CanvasGroup>(group)](float t) {
            if (engine::CanvasGroup* g = ref.Get())
                g->alpha = std::min({1.f, t / kFade, (1 - t) / kFade});
        },
        engine::Ease::Linear, gameObject->Id());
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
    // The panel starts to block raycasts when the fade has finished, not while it is still
    // appearing.
    engine::Tweens::Get().OnComplete(ingameBoosterBgTweenId,
                                     [panel] { SetOverlayBlocking(panel, true); });
}

// Changes the overlay alone: boosterMode and currentBoosterButton keep their values, unlike in
// HideInGameBoosterOverlay.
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
    // The running fade must end first, or its next step would overwrite the alpha set below.
    engine::Tweens::Get().Cancel(ingameBoosterBgTweenId);
    ingameBoosterBgTweenId = 0;
    SetOverlayAlpha(ingameBoosterPanel, ingameBoosterText, 0);
    SetOverlayBlocking(ingameBoosterPanel, false);
}

void GameScene::PlaceBooster(int idx) {
    if (!currentBoosterButton)
        return;
    const BoosterType type = currentBoosterButton->boosterType;
    // The count is read again from storage instead of being taken from the button's display. With
    // 3 owned, 2 is saved and shown afterwards.
    const int owned = engine::ReadStoredCount(BoosterKey(type));
    if (owned <= 0)
        return;
    Present(model_.PlaceBooster(type, idx));
    Prefs::SetInt(BoosterKey(type), owned - 1);
    currentBoosterButton->UpdateAmount(owned - 1);
}

engine::Task GameScene::AwardBoosters() {
    co_await engine::Wait(kAwardStartDelay);
    OpenPopup<BoosterAwardPopup>("Popups/BoosterAwardPopup");
    co_await engine::Wait(kAwardPopupTime);
    // From here booster buttons are refused and DestroyBooster asks the model for single blasts.
    currentlyAwardingBoosters = true;
    // One remaining move buys one booster: 5 moves left place up to five, a quarter of a second
    // apart.
    while (currentLimit > 0) {
        const BoardModel::Events& placed = model_.AwardBooster(level.awardedBoosterType);
        // No empty or colour cell left: the placing ends and the remaining moves are dropped.
        if (placed.empty())
            break;
        Present(placed);
        PlaySound("BoosterAward");
        currentLimit -= 1;
        UpdateLimitText();
        co_await engine::Wait(kAwardPlaceInterval);
    }
    // The search starts afresh after each blast, because the settle it started may have moved the
    // remaining boosters to other cells. Boosters that stood on the board before the award go off
    // here too.
    for (int cell = model_.FirstBooster(); cell >= 0; cell = model_.FirstBooster()) {
        DestroyBooster(tileEntities[static_cast<size_t>(cell)]);
        co_await engine::Wait(kAwardBlastInterval);
    }
    FinishWonLevel();
}

// The win count is kept in the preferences, so it carries on across levels: wins 1 and 2 give
// nothing, win 3 gives a booster.
void GameScene::RerawdItem() {
    const int wins = engine::ReadStoredCount("vantro_successNumber") + 1;
    Prefs::SetInt("vantro_successNumber", wins);
    // Cleared before the early return, so that the win popup does not show an earlier win's
    // booster again.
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
    // Stays the choice when the level offers no booster; otherwise one of the offered types is
    // drawn, the range's upper end being exclusive.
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
