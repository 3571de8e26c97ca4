/*
 * Turns board changes into what the player sees and hears. The model changes its cells first and
 * returns a list of events; Present replays them on tileEntities, which maps a cell to its tile
 * object, with sounds, particles, falls and score. A press goes through DestroyBlock to a settle
 * task, which applies gravity, looks for collectables and, if none were collected, tests for the
 * level's end. Cells are numbered row by row from the top as x + y * width.
 */
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/ObjectPool.h"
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

// Tweens a tile to its cell; it gets "Falling" when it arrives while still active.
void FallTo(GameObject* obj, engine::Vec2 target, float duration) {
    const int id = engine::Tweens::Get().Move(obj, {target.x, target.y, obj->Position().z},
                                              duration, engine::Ease::InQuad);
    const uint64_t objId = obj->Id();
    // The tile is looked up by id on arrival because it may have been destroyed or sent back to
    // its pool during the fall.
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

void Trigger(GameObject* obj, const char* trigger) {
    if (auto* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr)
        animator->SetTrigger(trigger);
}

}  // namespace

// Extends the list in place: tiles already in it go to the model as known cells, and the cells
// appended behind them are translated back to objects. Entries without a cell are left out of the
// query but stay in the list.
void GameScene::GetMatches(GameObject* obj, std::vector<GameObject*>& matchedTiles) {
    const int idx = CellOf(obj);
    if (idx < 0)
        return;
    std::vector<int> cells;
    for (GameObject* listed : matchedTiles)
        if (const int cell = CellOf(listed); cell >= 0)
            cells.push_back(cell);
    const size_t known = cells.size();
    model_.GetMatches(idx, cells);
    for (size_t i = known; i < cells.size(); ++i)
        matchedTiles.push_back(tileEntities[static_cast<size_t>(cells[i])]);
}

void GameScene::DestroyBlock(GameObject* obj) {
    const int idx = CellOf(obj);
    if (idx < 0)
        return;
    const BoardModel::Events& events = model_.DestroyBlock(idx);
    // A press without a match has NoMatch as its first event. It performs no move and starts no
    // settle, though Present may apply the level's penalty.
    const bool noMatch = events.front().type == BoardEvent::Type::NoMatch;
    Present(events, obj->Position());
    if (noMatch)
        return;
    PerformMove(true);
    StartSettle();
}

// Events must be replayed in list order, because a later one finds its tile where an earlier one
// put it. The list is taken by value, so a model call made from within the loop cannot alter the
// events being walked.
void GameScene::Present(BoardModel::Events events, engine::Vec3 scoreAt) {
    // The score has been counted for all events; the HUD counts up with them.
    int shownScore = gameState.score;
    // Rewinds to the score before these events: a total of 150 with events worth 40 and 10 starts
    // at 100, then shows 140 and 150.
    for (const BoardEvent& e : events)
        if (e.type == BoardEvent::Type::Score || e.type == BoardEvent::Type::Collected)
            shownScore -= e.score;
    for (const BoardEvent& e : events) {
        GameObject* obj = tileEntities[static_cast<size_t>(e.cell)];
        switch (e.type) {
            case BoardEvent::Type::NoMatch:
                Trigger(obj, "NoMatches");
                PlaySound("CubePressError");
                ApplyPenalty();
                break;
            case BoardEvent::Type::IceBroken:
                DestroyIce(blockers[static_cast<size_t>(e.cell)], e.cell);
                break;
            case BoardEvent::Type::Destroyed:
                DestroyTileEntity(obj, e.cell, e.sound);
                break;
            case BoardEvent::Type::Removed:
                ReturnTile(obj);
                tileEntities[static_cast<size_t>(e.cell)] = nullptr;
                break;
            case BoardEvent::Type::BoosterMade:
                CreateBooster(e.tile.booster, e.cell, e.spawned);
                break;
            case BoardEvent::Type::ChainStep:
                if (auto* booster = obj ? obj->GetComponent<Booster>() : nullptr;
                    booster && gamePools)
                    booster->ShowFx(*gamePools, *this, e.cell, e.combo);
                break;
            case BoardEvent::Type::Moved: {
                GameObject* moved = tileEntities[static_cast<size_t>(e.from)];
                // The target cell has to be empty by now: a tile still listed there would drop out
                // of tileEntities without being returned to its pool.
                tileEntities[static_cast<size_t>(e.cell)] = moved;
                tileEntities[static_cast<size_t>(e.from)] = nullptr;
                // blockFallSpeed is passed as a duration, so a larger value makes tiles fall
                // slower, and a long fall takes as long as a short one.
                FallTo(moved, tilePositions[static_cast<size_t>(e.cell)], blockFallSpeed);
                break;
            }
            case BoardEvent::Type::Spawned:
                PresentSpawn(e);
                break;
            case BoardEvent::Type::Collected:
                shownScore += e.score;
                PresentCollected(e, shownScore);
                break;
            case BoardEvent::Type::Score:
                shownScore += e.score;
                ShowScoreText(e.score, scoreAt);
                UpdateScore(shownScore);
                break;
            case BoardEvent::Type::Replaced:
                PresentReplacement(e);
                break;
        }
    }
}

void GameScene::DestroyTileEntity(GameObject* obj, int idx, bool playSound) {
    auto* entity = obj->GetComponent<TileEntity>();
    const Block* block = obj->GetComponent<Block>();
    if (entity && gamePools)
        GamePools::PlayParticlesAt(gamePools->GetParticles(*entity), obj->Position());
    // Balls and stones are heard even if playSound is false; other blocks play their sound on
    // request, so a blast need not repeat it for each cube.
    if (block && (block->type == BlockType::Ball || block->type == BlockType::Stone || playSound))
        PlaySound(block->type == BlockType::Ball    ? "Ball"
                  : block->type == BlockType::Stone ? "Stone"
                                                    : "CubePress");
    if (entity)
        entity->Explode();
    tileEntities[static_cast<size_t>(idx)] = nullptr;
    ReturnTile(obj);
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
    // Viewport coordinates run from 0 to 1 while canvas positions start at the centre: 0.75 on a
    // width of 720 gives 540 - 360 = 180.
    obj->localPosition = {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2, 0};
    if (auto* floating = obj->GetComponent<FloatingScoreText>())
        floating->Rise();
}

void GameScene::UpdateScore(int score) {
    if (!gameUi)
        return;
    if (gameUi->scoreText)
        gameUi->scoreText->text = std::to_string(score);
    if (gameUi->progressBar)
        gameUi->progressBar->UpdateProgressBar(score);
}

// Counts the settle before its task starts, so that LevelDecided knows an end test is on its way.
void GameScene::StartSettle() {
    ++settlesRunning_;
    StartRunTask(ApplyGravityAsync());
}

engine::Task GameScene::ApplyGravityAsync() {
    co_await engine::Wait(GameTiming::kSettleBeforeGravity);
    ApplyGravity();
    co_await engine::Wait(GameTiming::kSettleAfterGravity);
    // The count drops before the checks, because this settle's own test is about to happen and a
    // settle started by CheckForCollectables adds itself.
    --settlesRunning_;
    // A settle that collected started another one, whose end test sees the collectables still
    // falling in the same columns collected first.
    if (!CheckForCollectables())
        CheckEndGame();
}

void GameScene::ApplyGravity() {
    const BoardModel::Events& events = model_.ApplyGravity();
    Present(events);
    // The columns that were refilled are drawn top down from their top to their first stone.
    const int w = level.width;
    const int h = level.height;
    std::vector<bool> refilled(static_cast<size_t>(w), false);
    for (const BoardEvent& e : events)
        if (e.type == BoardEvent::Type::Spawned)
            refilled[static_cast<size_t>(e.cell % w)] = true;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h && refilled[static_cast<size_t>(x)]; ++y) {
            if (model_.At(x + y * w).IsBlock(BlockType::Stone))
                break;
            if (GameObject* obj = tileEntities[static_cast<size_t>(x + y * w)])
                SetOrder(obj, h - y);
        }
}

void GameScene::PresentSpawn(const BoardEvent& event) {
    TileEntity* entity = gamePools ? gamePools->GetTileEntity(event.tile) : nullptr;
    if (!entity)
        return;
    GameObject* obj = CreateBlock(entity->gameObject);
    // The remainder is the column's cell in row 0, and rows counts steps above it. With a step of
    // 1.5 and rows at 2 the tile starts 3 units above the top cell, so tiles of one column with
    // different counts start stacked instead of overlapping.
    const engine::Vec2 top = tilePositions[static_cast<size_t>(event.cell % level.width)];
    obj->SetPosition(
        {top.x, top.y + (blockHeight + verticalSpacing) * static_cast<float>(event.rows), 0});
    tileEntities[static_cast<size_t>(event.cell)] = obj;
    FallTo(obj, tilePositions[static_cast<size_t>(event.cell)], blockFallSpeed);
}

void GameScene::HighlightRandomMatch() {
    if (suggestedMatch)
        return;
    suggestedMatchBlocks.clear();
    std::vector<int> group;
    // A board that is empty for a moment (between a blast and its refill) has nothing to
    // hint and nothing to reshuffle.
    const BoardModel::Hint hint = model_.FindHint(group);
    if (hint == BoardModel::Hint::NothingOnBoard)
        return;
    if (hint == BoardModel::Hint::Found) {
        for (int cell : group) {
            GameObject* obj = tileEntities[static_cast<size_t>(cell)];
            suggestedMatchBlocks.push_back(obj);
            Trigger(obj, "SuggestedMatch");
        }
        suggestedMatch = true;
        return;
    }
    // With no group left to match, the popup opens at once and the new board follows after a
    // delay, in a run task that StopRunTasks can cancel.
    OpenPopup<RegenLevelPopup>("Popups/RegenLevelPopup");
    StartRunTask(RegenerateLevel());
}

engine::Task GameScene::RegenerateLevel() {
    co_await engine::Wait(GameTiming::kRegenerateDelay);
    Present(model_.RegenerateLevel());
}

// Swaps a cell's tile on the spot, without a fall. The old object is returned and its slot cleared
// before the new one is fetched, so a failed fetch leaves an empty slot instead of a pointer to a
// returned tile. The draw order follows the same rule as in ApplyGravity, height minus row.
void GameScene::PresentReplacement(const BoardEvent& event) {
    const auto i = static_cast<size_t>(event.cell);
    ReturnTile(tileEntities[i]);
    tileEntities[i] = nullptr;
    TileEntity* entity = gamePools ? gamePools->GetTileEntity(event.tile) : nullptr;
    if (!entity)
        return;
    GameObject* fresh = CreateBlock(entity->gameObject);
    fresh->SetPosition({tilePositions[i].x, tilePositions[i].y, 0});
    SetOrder(fresh, level.height - event.cell / level.width);
    tileEntities[i] = fresh;
}

}  // namespace puzzle
