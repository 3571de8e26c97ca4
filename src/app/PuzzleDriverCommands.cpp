/*
 * Gives driver scripts a board to load, tap, lose and inspect. `level` checks the files, creates
 * the shared objects and loads the scene; `tap` and `lose` then work on that scene and refuse to
 * run without a board. The `state` output is built from the live scene at each call, and a
 * listener on the animators adds tile triggers to the event log. The game scene is found through
 * its static instance, which may be null, so each entry point checks it.
 */
#include <string>

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"
#include "app/ScriptedPointer.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EventLog.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/StoredCount.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/LoadError.h"
#include "puzzle/level/ReachScoreGoal.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/Booster.h"
#include "shell/CoinsSystem.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"

using shell::CoinsSystem;
using shell::SoundManager;
using shell::TapstackManager;
using vantro::VantroAdManager;

namespace app {

using Json = ScriptDriver::Json;
using Args = ScriptDriver::Args;
using puzzle::GameScene;

namespace {

// What a cell holds, as `state` names it; null for an empty cell.
Json CellName(const engine::GameObject* obj) {
    if (!obj)
        return nullptr;
    if (const auto* block = obj->GetComponent<puzzle::Block>())
        return std::string(puzzle::EnumName(block->type));
    if (const auto* booster = obj->GetComponent<puzzle::Booster>())
        return std::string(puzzle::EnumName(booster->type));
    // An object that is neither a block nor a booster reads the same as an empty cell.
    return nullptr;
}

// The goal's concrete type decides which counter is its progress: the score, the collected blocks
// or the collected blockers. A goal of another type gets its text and "complete" but no target or
// current value, so a new goal type needs a branch here to show them.
Json GoalsOf(const GameScene& scene) {
    Json goals = Json::array();
    for (const auto& goal : scene.level.goals) {
        Json g{{"goal", goal->ToString()}};
        if (const auto* reach = dynamic_cast<const puzzle::ReachScoreGoal*>(goal.get())) {
            g["target"] = reach->score;
            g["current"] = scene.gameState.score;
        } else if (const auto* block = dynamic_cast<const puzzle::CollectBlockGoal*>(goal.get())) {
            g["target"] = block->amount;
            g["current"] = scene.gameState.CollectedBlocks(block->blockType);
        } else if (const auto* blocker =
                       dynamic_cast<const puzzle::CollectBlockerGoal*>(goal.get())) {
            g["target"] = blocker->amount;
            g["current"] = scene.gameState.CollectedBlockers(blocker->blockerType);
        }
        g["complete"] = goal->IsComplete(scene.gameState);
        goals.push_back(std::move(g));
    }
    return goals;
}

// Adds nothing when no game scene exists, so a script can tell by the missing keys that there is
// no board. A failed load still adds the other keys, next to "loadError".
void AddBoardState(Json& s) {
    const GameScene* scene = GameScene::instance;
    if (!scene)
        return;
    if (!scene->loadError.empty())
        s["loadError"] = scene->loadError;
    s["level"] = scene->level.id;
    s["width"] = scene->level.width;
    s["height"] = scene->level.height;
    // Empty cells stay in the list as null, so an entry's index is its cell index.
    Json cells = Json::array();
    for (const auto* obj : scene->tileEntities)
        cells.push_back(CellName(obj));
    s["cells"] = cells;
    // Holds the indexes of the covered cells, not one flag per cell: blockers at 3 and 7 give [3,
    // 7].
    Json ice = Json::array();
    for (size_t i = 0; i < scene->blockers.size(); ++i)
        if (scene->blockers[i])
            ice.push_back(i);
    s["ice"] = ice;
    s["score"] = scene->gameState.score;
    s["limitType"] = std::string(puzzle::EnumName(scene->level.limitType));
    s["limit"] = scene->currentLimit;
    s["goals"] = GoalsOf(*scene);
    s["stars"] = scene->level.StarsFor(scene->gameState.score);
    s["gameStarted"] = scene->gameStarted;
    s["gameFinished"] = scene->gameFinished;
    s["boosterMode"] = scene->boosterMode;
    Json hint = Json::array();
    if (scene->suggestedMatch)
        for (const auto* obj : scene->suggestedMatchBlocks)
            if (int cell = scene->CellOf(obj); cell >= 0)
                hint.push_back(cell);
    s["hint"] = hint;
    s["popups"] = scene->OpenPopupPaths();
    Json boosters = Json::object();
    // Read from the stored counts and not from the scene, under the keys num_boosters_0 to
    // num_boosters_3.
    for (int n = 0; n < 4; ++n)
        boosters[std::to_string(n)] = engine::ReadStoredCount("num_boosters_" + std::to_string(n));
    s["boosters"] = boosters;
    s["coins"] = CoinsSystem::Balance();
}

// The app-wide objects the game scene works with. The driver picks the level itself, so the
// manager's own start (which plays the next level by the counter) is skipped.
void EnsureAppObjects() {
    if (!SoundManager::instance)
        engine::Templates::Instantiate("SoundManager", nullptr);
    if (!TapstackManager::instance) {
        engine::GameObject* obj = engine::Templates::Instantiate("TapstackManager", nullptr);
        // Setting `started` before a frame runs is what keeps the manager's own start from acting.
        if (auto* manager = obj ? obj->GetComponent<TapstackManager>() : nullptr)
            manager->started = true;
    }
}

}  // namespace

// Called for animators in general, so those whose object is not on the board are dropped by the
// cell check. An event carries the cell the tile is in when the trigger fires.
void RecordTileTriggers(engine::Animator& animator, const std::string& trigger) {
    const GameScene* scene = GameScene::instance;
    if (!scene || !animator.gameObject)
        return;
    const int cell = scene->CellOf(animator.gameObject);
    if (cell >= 0)
        engine::EventLog::Record({{"trigger", trigger}, {"cell", cell}});
}

void RegisterPuzzleDriverCommands(ScriptDriver& d) {
    engine::Animator::SetListener(RecordTileTriggers);
    d.AddStateProvider(AddBoardState);
    d.AddCommand("level", "level N", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "level N");
        const int n = ScriptDriver::IntArg(a, 0, "N");
        const std::string path = "Levels/" + std::to_string(n);
        // Levels are numbered from 1, and a number without a file is refused before anything is
        // changed.
        if (n < 1 || !puzzle::FileUtils::FileExists(path))
            throw ScriptDriver::Error("no level " + std::to_string(n));
        // A trial load whose results are thrown away. It turns a broken level or configuration
        // file into a command error while the current scene is still in place.
        try {
            puzzle::FileUtils::LoadJsonFile<puzzle::Level>(path);
            puzzle::FileUtils::LoadJsonFile<puzzle::GameConfiguration>("game_configuration");
        } catch (const puzzle::LoadError& e) {
            throw ScriptDriver::Error(e.what());
        }
        EnsureAppObjects();
        // With online earning switched on, the client must be up before the scene loads; otherwise
        // the board runs without it.
        if (VantroAdManager::showOnlineEarning)
            EnsureRewardClient(d);
        // Must be set before the scene loads, as this is how the chosen level is handed over. The
        // frame after the load lets the new scene run once before the command answers.
        TapstackManager::instance->lastSelectedLevel = n;
        engine::World::Get().LoadSceneNow("GameScene");
        d.App().Step();
        return Json{{"level", n}, {"scene", engine::World::Get().ActiveScene()}};
    });
    d.AddCommand("tap", "tap X Y", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 2, "tap X Y");
        const int x = ScriptDriver::IntArg(a, 0, "X");
        const int y = ScriptDriver::IntArg(a, 1, "Y");
        GameScene* scene = GameScene::instance;
        // An empty tilePositions means that no board was laid out, so there would be no point to
        // tap.
        if (!scene || !scene->mainCamera || scene->tilePositions.empty())
            throw ScriptDriver::Error("no board here; load one with level N");
        // Checked before the index is computed, because a column outside the board could otherwise
        // land on a cell of another row.
        if (!scene->IsValidTileEntity({x, y}))
            throw ScriptDriver::Error("cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                      ") is outside the " + std::to_string(scene->level.width) +
                                      "x" + std::to_string(scene->level.height) + " board");
        // Cells are stored row by row: on a board 9 wide, (2, 3) is index 2 + 3 * 9 = 29.
        const engine::Vec2 at =
            scene->tilePositions[static_cast<size_t>(x + y * scene->level.width)];
        const engine::Vec2 screen = scene->mainCamera->WorldToScreen({at.x, at.y, 0});
        // The tap goes in as pointer input at the cell's screen point, so whatever covers the
        // board there can take it, as with a player's finger.
        ScriptedPointer::TapFrame(d.App(), screen);
        return Json{{"tapped", Json::array({x, y})}};
    });
    // Opens the lose popup the way a template bound to OpenLosePopup does (it costs a life);
    // then one frame runs.
    d.AddCommand("lose", "lose", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 0, "lose");
        GameScene* scene = GameScene::instance;
        // A scene whose level failed to load is refused as well, since it has no game to lose.
        if (!scene || !scene->loadError.empty() || scene->tilePositions.empty())
            throw ScriptDriver::Error("no board here; load one with level N");
        scene->OpenLosePopup();
        d.App().Step();
        return Json{{"lost", scene->level.id}};
    });
    // Buttons are listed under the scene or popup path they belong to, so the same name, such as
    // Replay, can appear under more than one.
    d.AddButtons("GameScene", {"Settings", "Booster1", "Booster2", "Booster3", "Booster4"});
    d.AddButtons("Popups/WinPopup", {"Next", "Replay"});
    d.AddButtons("Popups/NoMovesOrTimePopup", {"Play", "Exit"});
    d.AddButtons("Popups/LosePopup", {"Replay"});
}

}  // namespace app
