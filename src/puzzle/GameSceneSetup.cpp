/*
 * Brings a level of the game scene up, from its JSON files to a board that takes taps. Start loads
 * the configuration and the level, then ResetLevelData fills the model, takes one pooled object
 * per cell and centres the board; CreateBackgroundTiles draws behind the positions that leaves.
 * tileEntities, tilePositions and blockers run in parallel with the model's cells, all indexed by
 * x + y * level.width. Taps are ignored until StartGame sets gameStarted; after that Update passes
 * them on, and CellOf turns the object hit into the index the model is asked about.
 */
#include <algorithm>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefs.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "puzzle/BoardOutline.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameScene.h"
#include "puzzle/PuzzleServices.h"
#include "puzzle/hud/GameUi.h"
#include "puzzle/hud/GoalUi.h"
#include "puzzle/hud/ProgressBar.h"
#include "puzzle/level/BlockTile.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/LoadError.h"
#include "puzzle/popups/LevelGoalsPopup.h"
#include "puzzle/tiles/Booster.h"
#include "ui/UiServices.h"

using engine::GameObject;
using engine::Prefs;
using ui::UiServices;

namespace puzzle {

// One current scene per thread, like the service table in PuzzleServices.
thread_local GameScene* GameScene::instance = nullptr;

namespace {

void SetOrder(GameObject* obj, int order) {
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = order;
}

}  // namespace

void GameScene::Awake() {
    instance = this;
}

void GameScene::OnDestroy() {
    UiServices::Get().registerSounds(gameSounds, false);
    // Another scene may already have put itself here in its own Awake; clearing the pointer
    // unconditionally would wipe that one out.
    if (instance == this)
        instance = nullptr;
}

void GameScene::OnApplicationQuit() {
    // The release comes before the save, so that whatever it changes in the preferences is written
    // too.
    ReleaseCashLocks();
    Prefs::Save();
}

void GameScene::Start() {
    mainCamera = engine::Camera::Main();
    const int levelNumber = PuzzleServices::Get().selectedLevel();
    try {
        gameConfig = FileUtils::LoadJsonFile<GameConfiguration>("game_configuration");
        level = FileUtils::LoadJsonFile<Level>("Levels/" + std::to_string(levelNumber));
    } catch (const LoadError& e) {
        // Either file failing ends the start here, before any HUD or board is built from
        // incomplete data. The message stays in loadError.
        loadError = e.what();
        engine::Log::Error(loadError);
        return;
    }
    engine::Log::Debug("当前实际用的关卡是：" + std::to_string(levelNumber));
    if (auto* ui = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr)
        ui->match = gameConfig.GetCanvasScalingMatch(engine::Device::Get().screenWidth,
                                                     engine::Device::Get().screenHeight);
    PlaceHudAndBars();
    PuzzleServices::Get().releaseTouch();
    // Must come before CreateBackgroundTiles, which reads the tiles, positions and block size set
    // here.
    ResetLevelData();
    CreateBackgroundTiles();
    SetPurchasableBoostersData();
    UiServices::Get().registerSounds(gameSounds, true);
    PuzzleServices& services = PuzzleServices::Get();
    if (services.cashRewardsOn())
        services.reportShown(std::to_string(levelNumber));
    // Until the cash layer hooks in, the switch-on path falls back to the plain game's.
    if (services.cashRewardsOn() && services.sceneStarted.Installed()) {
        services.sceneStarted(*this);
        return;
    }
    // Reached when the cash switch is off or no sceneStarted handler is installed; the cash
    // objects have nothing to drive them then, so they are hidden.
    for (GameObject* obj : OnlineEarningContents)
        obj->SetActive(false);
}

// Can run over a board already in play: flags, tasks, tweens and pooled tiles of the last run are
// cleared before new tiles are taken. A cell without a template ends it early, with loadError set
// and no goals popup.
void GameScene::ResetLevelData() {
    gameStarted = false;
    gameFinished = false;
    currentlyAwardingBoosters = false;
    suggestedMatch = false;
    suggestedMatchBlocks.clear();
    accTime = 0;
    applyingPenalty = false;
    StopRunTasks();
    endTestHeld_ = false;
    HideInGameBoosterOverlay();
    // The model draws the level's random blocks, resets the goals' counts and the score.
    model_.Reset(level, gameConfig, gameState);
    ShowLevelInHud();
    if (gameUi) {
        if (gameUi->scoreText)
            gameUi->scoreText->text = std::to_string(gameState.score);
        if (gameUi->progressBar)
            gameUi->progressBar->Fill(level.score1, level.score2, level.score3);
    }

    // Tweens go before the pools take the tiles back. A pooled object is used again, and an old
    // tween would go on moving it in its new place.
    for (GameObject* obj : tileEntities)
        if (obj)
            engine::Tweens::Get().CancelOwnedBy(obj->Id());
    if (gamePools)
        gamePools->ResetAll();
    tileEntities.clear();
    blockers.clear();
    tilePositions.clear();

    const size_t cells = static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x) {
            // Cells count row by row from the top left: on a board 9 wide, x = 2 and y = 3 give 2
            // + 27 = 29.
            const int cell = x + y * level.width;
            TileEntity* entity = gamePools ? gamePools->GetTileEntity(model_.At(cell)) : nullptr;
            if (!entity) {
                loadError = "Levels/" + std::to_string(level.id) + ": tiles[" +
                            std::to_string(cell) + "] has no tile template";
                engine::Log::Error(loadError);
                // One null per cell keeps the list at full length, so that CreateBackgroundTiles,
                // which still runs after this, skips each cell instead of reading past the end.
                tileEntities.assign(cells, nullptr);
                return;
            }
            GameObject* obj = CreateBlock(entity->gameObject);
            // The size comes from the latest tile that has a sprite. A tile without one is placed
            // with the size of the tile before it.
            if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) {
                blockWidth = sprite->size.x * obj->localScale.x;
                blockHeight = sprite->size.y * obj->localScale.y;
            }
            obj->SetPosition({static_cast<float>(x) * (blockWidth + horizontalSpacing),
                              -static_cast<float>(y) * (blockHeight + verticalSpacing), 0});
            tileEntities.push_back(obj);
            // Orders fall from level.height in the top row to 1 in the bottom one: nine rows get 9
            // down to 1, all above the background's 0 and -2.
            SetOrder(obj, level.height - y);
        }

    // The distance between the first and last centres, hence one step fewer than there are
    // columns. Five columns at a step of 1.1 give 4.4, and taking off half of it moves centres 0
    // to 4.4 to -2.2 to 2.2.
    const float w = (blockWidth + horizontalSpacing) * static_cast<float>(level.width - 1);
    const float h = (blockHeight + verticalSpacing) * static_cast<float>(level.height - 1);
    const float centreY = FrameBoard({w, h});
    for (GameObject* obj : tileEntities) {
        engine::Vec3 p = obj->Position();
        p.x -= w / 2;
        // Rows run from 0 down to -h, so half the height is added here where x has it subtracted;
        // centreY then moves the board to where FrameBoard wants it.
        p.y += h / 2 + centreY;
        obj->SetPosition(p);
        // Recorded after the shift, so these are the final cell centres that the ice, the mask and
        // CellPosition use.
        tilePositions.push_back({p.x, p.y});
    }

    for (size_t i = 0; i < cells; ++i) {
        GameObject* ice = nullptr;
        if (model_.Iced(static_cast<int>(i)) && gamePools && gamePools->icePool) {
            ice = gamePools->icePool->GetObject();
            ice->SetPosition({tilePositions[i].x, tilePositions[i].y, 0});
            SetOrder(ice, 10);
        }
        // A cell without ice gets a null entry, which keeps blockers in step with the cell index.
        blockers.push_back(ice);
    }

    OpenPopup<LevelGoalsPopup>("Popups/LevelGoalsPopup", [this](LevelGoalsPopup* popup) {
        popup->SetGoals(level.goals);
        popup->onClose.push_back([this] { PuzzleServices::Get().goalsPopupClosed(*this); });
    });
}

void GameScene::CreateBackgroundTiles() {
    GameObject* root = engine::World::Get().Create("BackgroundTiles");
    std::vector<bool> isCell(tileEntities.size(), false);
    for (size_t i = 0; i < tileEntities.size(); ++i) {
        // An empty block is a hole in the board: it gets no background and stays out of the mask.
        // For a tile that is no BlockTile the cast gives null, and the cell counts as part of the
        // board.
        const auto* blockTile = dynamic_cast<const BlockTile*>(level.tiles[i].get());
        if ((blockTile && blockTile->type == BlockType::Empty) || !tileEntities[i])
            continue;
        isCell[i] = true;
        const engine::Vec3 at = tileEntities[i]->Position();
        GameObject* front = root->CreateChild("Background1");
        auto* frontSprite = front->AddComponent<engine::SpriteRenderer>();
        frontSprite->sprite = backgroundSprite;
        frontSprite->color = backgroundColor1;
        frontSprite->sortingLayer = "Game";
        frontSprite->sortingOrder = 0;
        front->SetPosition(at);
        GameObject* back = root->CreateChild("Background");
        // A fifth larger than the front sprite, so it reaches a tenth of the size past each side;
        // its lower order keeps it behind the fronts of neighbouring cells.
        back->localScale = {1.2f, 1.2f, 1};
        auto* backSprite = back->AddComponent<engine::SpriteRenderer>();
        backSprite->sprite = backgroundSprite;
        backSprite->color = backgroundColor;
        backSprite->sortingLayer = "Game";
        backSprite->sortingOrder = -2;
        back->SetPosition(at);
    }
    // Tiles are seen only over the board's cells: new blocks falling in from above the board
    // appear at its top edge, not over the HUD or beside an odd-shaped board.
    root->AddComponent<engine::SpriteMask>()->areas =
        BoardOutline::Areas(level.width, level.height, isCell, tilePositions,
                            {blockWidth + horizontalSpacing, blockHeight + verticalSpacing},
                            blockWidth * kBoardFrameMargin);
}

void GameScene::ShowLevelInHud() {
    // Set here so that the HUD shows the full limit before play begins; StartGame sets it again.
    currentLimit = level.limit;
    UpdateLimitText();
    if (!gameUi)
        return;
    if (gameUi->limitTitleText)
        gameUi->limitTitleText->text =
            engine::Texts::Get(level.limitType == LimitType::Moves ? "hud.moves" : "hud.time");
    gameUi->SetGoals(level.goals, goalUiElementTemplate);
    if (gameUi->goalUi)
        gameUi->goalUi->UpdateGoals(gameState);
}

void GameScene::StartGame() {
    currentLimit = level.limit;
    UpdateLimitText();
    if (level.limitType == LimitType::Time)
        StartCountdownTask();
    // Opens the gate in Update; until then neither taps nor match suggestions are handled.
    gameStarted = true;
}

void GameScene::PerformMove(bool updateLimits) {
    if (currentlyAwardingBoosters)
        return;
    // Only a level limited by moves pays for one, and only if the caller asks. The floor at zero
    // keeps a further move at 0 from showing -1.
    if (level.limitType == LimitType::Moves && updateLimits) {
        currentLimit = std::max(0, currentLimit - 1);
        UpdateLimitText();
    }
    if (gameUi && gameUi->goalUi)
        gameUi->goalUi->UpdateGoals(gameState);
}

GameObject* GameScene::CreateBlock(GameObject* obj) {
    // The object comes from a pool, so Spawn runs at each use, not once per object.
    if (auto* entity = obj->GetComponent<TileEntity>())
        entity->Spawn();
    return obj;
}

bool GameScene::IsBoosterBlock(const GameObject* obj) const {
    return obj && obj->GetComponent<Booster>();
}

bool GameScene::IsValidTileEntity(TileDef tile) const {
    // Both axes are checked by themselves, because the index alone would hide an error: on a board
    // 9 wide, {9, 0} gives 9, which is the first cell of the second row.
    return tile.x >= 0 && tile.x < level.width && tile.y >= 0 && tile.y < level.height;
}

engine::Vec2 GameScene::CellPosition(int x, int y) const {
    // No range check: the cell must be on the board and the positions already filled in.
    return tilePositions[static_cast<size_t>(x + y * level.width)];
}

GameObject* GameScene::TileAt(int x, int y) const {
    if (!IsValidTileEntity({x, y}))
        return nullptr;
    const auto i = static_cast<size_t>(x + y * level.width);
    // The list is empty while the board is being rebuilt, so a valid cell can still have no entry.
    return i < tileEntities.size() ? tileEntities[i] : nullptr;
}

int GameScene::CellOf(const GameObject* obj) const {
    // Null needs its own answer, since the list may hold null entries and the search would return
    // the first of them as a real cell.
    if (!obj)
        return -1;
    auto it = std::find(tileEntities.begin(), tileEntities.end(), obj);
    return it == tileEntities.end() ? -1 : static_cast<int>(it - tileEntities.begin());
}

void GameScene::ReturnTile(GameObject* obj) {
    if (!obj)
        return;
    // The tween goes first, as the pool may hand the object out again. The entry in tileEntities
    // is left to the caller.
    engine::Tweens::Get().CancelOwnedBy(obj->Id());
    engine::ObjectPool::ReturnObject(obj);
}

void GameScene::PlaySound(const std::string& name) const {
    UiServices::Get().playSound(name);
}

void GameScene::Update() {
    if (!gameStarted || gameFinished || currentlyAwardingBoosters || HasOpenPopups())
        return;
    // A decided level takes no more taps until its end sequence or a continue.
    if (LevelDecided())
        return;
    if (boosterMode) {
        if (engine::Input::GetMouseButtonDown(0))
            HandleBoosterModeTap();
        // While a booster is being placed the suggestion timer stands still and ordinary taps do
        // not reach HandleTap.
        return;
    }
    accTime += engine::Time::DeltaTime();
    if (accTime >= timeBetweenMatchSuggestions) {
        accTime = 0;
        HighlightRandomMatch();
    }
    if (engine::Input::GetMouseButtonDown(0))
        HandleTap();
}

GameObject* GameScene::TappedBlock() const {
    if (!mainCamera)
        return nullptr;
    const engine::Vec3 world = mainCamera->ScreenToWorld(engine::Input::MousePosition());
    GameObject* hit = engine::World::Get().Raycast({world.x, world.y});
    return hit && hit->tag == "Block" ? hit : nullptr;
}

void GameScene::HandleTap() {
    suggestedMatch = false;
    accTime = 0;
    // Any tap ends the hint, even one that misses the board. Blocks that have become inactive
    // since they were suggested are passed over.
    for (GameObject* obj : suggestedMatchBlocks)
        if (obj->ActiveInHierarchy())
            if (auto* animator = obj->GetComponent<engine::Animator>())
                animator->SetTrigger("Reset");
    GameObject* hit = TappedBlock();
    const int idx = CellOf(hit);
    // A miss gives a null hit and so -1; it ends here together with taps on iced cells.
    if (idx < 0 || model_.Iced(idx))
        return;
    if (model_.At(idx).IsBooster())
        DestroyBooster(hit);
    else
        DestroyBlock(hit);
}

void GameScene::HandleBoosterModeTap() {
    GameObject* hit = TappedBlock();
    const int idx = CellOf(hit);
    if (idx >= 0) {
        // An iced cell or one with a booster cannot take the new one; the mode stays on, so the
        // player can pick another cell. A tap off the board leaves the mode with nothing placed.
        if (model_.Iced(idx) || model_.At(idx).IsBooster())
            return;
        PlaceBooster(idx);
    }
    boosterMode = false;
    FadeOutInGameBoosterOverlay();
}

}  // namespace puzzle
