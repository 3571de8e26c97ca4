#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/Templates.h"
#include "puzzle/EngineRandom.h"
#include "puzzle/GameLayout.h"
#include "puzzle/level/GameConfiguration.h"
#include "puzzle/level/GameState.h"
#include "puzzle/level/Level.h"
#include "puzzle/level/TileDef.h"
#include "puzzle/model/BoardModel.h"
#include "puzzle/tiles/TileBoard.h"
#include "ui/BaseScene.h"
#include "ui/Popup.h"

namespace engine {
class Camera;
class GameObject;
class ObjectPool;
}  // namespace engine

namespace puzzle {

class BuyBoosterButton;
class GamePools;
class GameUi;
class TileEntity;

// The scene in which one level is played: it builds the board from the level, reads one tap
// per frame, keeps the limit, the goals' display and the score's, and ends the level. The board
// model decides what a tap, a settle, a reshuffle or a booster does; the scene animates the
// model's events on the tile objects. Its member functions live in several files by concern
// (set-up and input, matching and gravity, boosters, blockers and collectables, limits and end
// of level).
class GameScene : public ui::BaseScene, public TileBoard {
  public:
    // The running game scene (set while it lives), for the reward-server client.
    static thread_local GameScene* instance;
    // The frame round the board's cells: the larger background cell sprite reaches this share
    // of a block beyond the cell on each side.
    static constexpr float kBoardFrameMargin = 0.1f;

    static constexpr float timeBetweenMatchSuggestions = 5.0f;
    static constexpr float endGamePopupDelay = 0.75f;

    // Board state.
    Level level;
    GameConfiguration gameConfig;
    GameState gameState;
    std::vector<engine::GameObject*> tileEntities;
    std::vector<engine::GameObject*> blockers;
    std::vector<engine::Vec2> tilePositions;
    float blockWidth = 0;
    float blockHeight = 0;
    bool gameStarted = false;
    bool gameFinished = false;
    bool currentlyAwardingBoosters = false;
    // The booster that the last win gave (every third win, RerawdItem), for the win popup;
    // empty after a win that gave none.
    std::optional<BoosterType> lastAwardedBooster;
    float accTime = 0;
    bool suggestedMatch = false;
    std::vector<engine::GameObject*> suggestedMatchBlocks;
    int currentLimit = 0;
    engine::TaskHandle countdown;
    bool boosterMode = false;
    BuyBoosterButton* currentBoosterButton = nullptr;
    bool applyingPenalty = false;
    int ingameBoosterBgTweenId = 0;
    engine::Camera* mainCamera = nullptr;
    // The load failure of the level or configuration, empty when both loaded.
    std::string loadError;

    // Set by the scene template.
    GamePools* gamePools = nullptr;
    GameUi* gameUi = nullptr;
    engine::Templates::Builder goalUiElementTemplate;
    engine::ObjectPool* scoreTextPool = nullptr;
    float blockFallSpeed = 0.3f;
    float horizontalSpacing = 0.05f;
    float verticalSpacing = 0.05f;
    engine::GameObject* levelLocation = nullptr;
    std::string backgroundSprite = "Tile";
    engine::Color backgroundColor;
    engine::Color backgroundColor1;
    std::vector<engine::AudioClip> gameSounds;
    BuyBoosterButton* buyBooster1Button = nullptr;
    BuyBoosterButton* buyBooster2Button = nullptr;
    BuyBoosterButton* buyBooster3Button = nullptr;
    BuyBoosterButton* buyBooster4Button = nullptr;
    engine::GameObject* ingameBoosterPanel = nullptr;
    engine::GameObject* ingameBoosterText = nullptr;
    // Says, over the booster bar, that a booster pressed has none left.
    engine::GameObject* boosterEmptyHint = nullptr;
    int boosterEmptyHintTweenId = 0;
    std::vector<engine::GameObject*> OnlineEarningContents;
    engine::GameObject* settingsButton = nullptr;
    // Where the scene's pieces stand on the canvas, set as the scene starts.
    GameLayout layout;

    // Life cycle (GameSceneSetup.cpp).
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Set-up and input (GameSceneSetup.cpp).
    void ResetLevelData();
    void RestartGame() { ResetLevelData(); }
    void CreateBackgroundTiles();
    // Lays the HUD, the settings button and the booster bar out for the screen
    // (GameSceneLayout.cpp).
    void PlaceHudAndBars();
    // The level offers at least one booster: the booster bar takes its band.
    bool OffersBoosters() const;
    // A booster with none left was pressed: the hint over the bar says so for a moment.
    void ShowBoosterEmptyHint();
    // Scales and centres the board in its band, which gives back what the board leaves of it
    // (the cash pieces placed afterwards follow): `span` is the distance between the centres of
    // its outer cells; returns the world height of the board's centre.
    float FrameBoard(engine::Vec2 span);
    // The HUD shows the level's limit and goals from the moment the board is laid out, while
    // the goals popup still covers it.
    void ShowLevelInHud();
    void StartGame();
    void PerformMove(bool updateLimits);
    engine::GameObject* CreateBlock(engine::GameObject* obj);
    bool IsBoosterBlock(const engine::GameObject* obj) const;
    bool IsValidTileEntity(TileDef tile) const;
    // The cell index that holds the object, or -1.
    int CellOf(const engine::GameObject* obj) const;
    // Takes a tile object off the board's look: its tweens end and it goes back to its pool.
    static void ReturnTile(engine::GameObject* obj);
    void PlaySound(const std::string& name) const;

    // The board's rules and state (read-only: the scene's operations change it).
    const BoardModel& Model() const { return model_; }
    // The object in cell (x, y), or nullptr off the board or while the cell is empty.
    engine::GameObject* TileAt(int x, int y) const;

    // TileBoard.
    int BoardWidth() const override { return level.width; }
    int BoardHeight() const override { return level.height; }
    engine::Vec2 CellPosition(int x, int y) const override;

    // Matching, destruction, gravity and refill (GameSceneMatching.cpp).
    // Appends the group of the block `obj` (see BoardModel::GetMatches) to `matchedTiles`.
    void GetMatches(engine::GameObject* obj, std::vector<engine::GameObject*>& matchedTiles);
    void DestroyBlock(engine::GameObject* obj);
    // Shows a destroyed tile go: its particles, its sound (a ball's or a stone's always, a
    // block's when `playSound`), its explosion; the object leaves cell `idx` for its pool.
    void DestroyTileEntity(engine::GameObject* obj, int idx, bool playSound);
    void ShowScoreText(int score, engine::Vec3 position);
    // The HUD's score and progress bar show `score`.
    void UpdateScore(int score);
    // Starts the settle task ApplyGravityAsync.
    void StartSettle();
    engine::Task ApplyGravityAsync();
    void ApplyGravity();
    void HighlightRandomMatch();
    engine::Task RegenerateLevel();

    // Blockers and collectables (GameSceneBlockers.cpp).
    // Shows the ice `obj` over cell `idx` break; it goes back to its pool.
    void DestroyIce(engine::GameObject* obj, int idx);
    // True when it collected any: it has then started another settle.
    bool CheckForCollectables();

    // Boosters (GameSceneBoosters.cpp).
    // A booster object of `type` in cell `idx`, with its spawn effect; `spawned` (placed or
    // awarded, not left by a group) also plays the tile's spawn.
    void CreateBooster(BoosterType type, int idx, bool spawned);
    void DestroyBooster(engine::GameObject* obj);
    void SetPurchasableBoostersData();
    void OnBooster1ButtonPressed();
    void OnBooster2ButtonPressed();
    void OnBooster3ButtonPressed();
    void OnBooster4ButtonPressed();
    void OnBoosterButtonPressed(BuyBoosterButton* button);
    void EnableBoosterMode(BuyBoosterButton* button);
    void FadeInInGameBoosterOverlay();
    void FadeOutInGameBoosterOverlay();
    // Booster mode's tap on a free cell: the chosen booster replaces the cell's entity.
    void PlaceBooster(int idx);
    engine::Task AwardBoosters();
    void RerawdItem();

    // Limits and end of level (GameSceneEndGame.cpp).
    void UpdateLimitText();
    engine::Task StartCountdown();
    void ApplyPenalty();
    engine::Task AnimateLimitDown(int penalty);
    void CheckEndGame();
    void ReCheckEndGame();
    void EndGame();
    engine::Task OpenWinPopupAsync();
    void OpenWinPopup();
    engine::Task OpenNoMovesOrTimePopupAsync();
    void OpenNoMovesOrTimePopup();
    void Continue();
    void OpenLosePopup();
    // Whether the outcome is settled while the level still runs: every goal is complete, or the
    // limit is used up and an end test (a settle's, the clock's, or one the cash layer holds)
    // will end it. The board takes no taps then.
    bool LevelDecided() const;
    // The win flow after the end test or the award: the win popup, or the cash layer's
    // end-of-level flow when the cash-reward switch is on.
    void FinishWonLevel();

  private:
    // Animates the model's events in order; the move's score text rises at `scoreAt`. The
    // events are a copy: what the animations start may ask the model again.
    void Present(BoardModel::Events events, engine::Vec3 scoreAt = {});
    void PresentSpawn(const BoardEvent& event);
    void PresentReplacement(const BoardEvent& event);
    void PresentCollected(const BoardEvent& event, int shownScore);
    // Starts a task of this play of the level (a settle, the reshuffle, the penalty, the end
    // sequence); a restart stops them all, so that none acts on the fresh board.
    void StartRunTask(engine::Task task);
    void StopRunTasks();
    // Frees the cash layer's end-test and envelope locks ("CanICheckEndGame" 1,
    // "CanIPopupSomeHOngbao" 0) as the app quits; the cash layer frees them as a scene starts.
    static void ReleaseCashLocks();
    // Ends booster mode with the overlay hidden at once.
    void HideInGameBoosterOverlay();
    void HandleTap();
    void HandleBoosterModeTap();
    engine::GameObject* TappedBlock() const;
    void StopCountdown();
    void StartCountdownTask();

    std::vector<engine::TaskHandle> runTasks_;
    // Settles started and not yet at their end test; a restart clears the count with the tasks.
    int settlesRunning_ = 0;
    // The last end test was held by the cash layer and waits for ReCheckEndGame.
    bool endTestHeld_ = false;
    EngineRandom random_;
    BoardModel model_{random_};
};

}  // namespace puzzle
