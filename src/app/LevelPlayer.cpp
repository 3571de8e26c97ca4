/*
 * Plays a level to its end by alternating between two states of one loop. While the scene still
 * works on a move or shows a popup, it steps the app. Once the board is settled, it compares the
 * boosters with those of the last settled board, lets the bot choose from a fresh view of the
 * scene's model and taps the chosen cell. The app object comes first, since the services,
 * templates, world and clock used after it belong to the running app. The tallies are closed and
 * the outcome is read from the scene after the loop.
 */
#include "app/LevelPlayer.h"

#include <algorithm>
#include <set>

#include "app/InstallServices.h"
#include "app/ScriptedPointer.h"
#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "levels/BoardView.h"
#include "puzzle/GameScene.h"
#include "puzzle/tiles/Booster.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"

using shell::TapstackManager;

namespace app {

using puzzle::GameScene;

namespace {

// Whether the scene is still working on the last move: its tasks (falls, refill, collectables,
// penalty, reshuffle) or a popup. The countdown of a time level always runs and does not count.
bool Busy(const GameScene& scene) {
    // The countdown is itself a task owned by the scene's object, so it is taken off the count. A
    // countdown plus one fall counts 2, leaves 1 and is busy; a countdown alone leaves 0.
    int tasks = engine::Scheduler::Get().CountOwnedBy(scene.gameObject->Id());
    if (scene.countdown.Running())
        --tasks;
    return tasks > 0 || scene.HasOpenPopups();
}

// The ids of the boosters on the board.
std::set<uint64_t> BoostersOn(const GameScene& scene) {
    // Ids are compared instead of pointers, so a set stays usable after its objects have left the
    // board. Empty cells are null and are skipped.
    std::set<uint64_t> ids;
    for (const auto* obj : scene.tileEntities)
        if (obj && obj->GetComponent<puzzle::Booster>())
            ids.insert(obj->Id());
    return ids;
}

bool AllGoalsComplete(const GameScene& scene) {
    return std::all_of(scene.level.goals.begin(), scene.level.goals.end(),
                       [&](const auto& goal) { return goal->IsComplete(scene.gameState); });
}

}  // namespace

levels::PlayResult LevelPlayer::Play(int level, uint64_t seed) {
    engine::AppOptions options;
    options.resources = resources_;
    options.seeded = true;
    options.seed = seed;
    engine::App app(options);
    InstallServices(GameParts::Board);
    // The bot draws from its own generator, so the number of draws it makes does not shift the
    // app's seeded sequence. Both follow from `seed`, which makes a play repeatable.
    std::mt19937_64 botRandom(seed ^ 0x9e3779b97f4a7c15ull);
    levels::PlayResult result;

    engine::Templates::Instantiate("SoundManager", nullptr);
    engine::GameObject* managerObj = engine::Templates::Instantiate("TapstackManager", nullptr);
    auto* manager = managerObj ? managerObj->GetComponent<TapstackManager>() : nullptr;
    if (!manager)
        return result;
    // The simulator picks the level itself; the manager's own start would pick the next one.
    manager->started = true;
    manager->lastSelectedLevel = level;
    engine::World::Get().LoadSceneNow("GameScene");
    app.Step();
    GameScene* scene = GameScene::instance;
    if (!scene || !scene->loadError.empty() || !scene->mainCamera)
        return result;

    // Measured on the engine's clock, so a slow machine does not cut a play short.
    auto timeUp = [] { return engine::Time::Now() > kMaxGameSeconds; };
    while (!(scene->gameStarted && !scene->HasOpenPopups()) && !timeUp())
        app.Step();

    std::set<uint64_t> boosters = BoostersOn(*scene);
    while (!scene->gameFinished && !timeUp() && result.moves < kMaxMoves) {
        if (Busy(*scene)) {
            app.Step();
            continue;
        }
        // Counts are taken between settled boards. With {5, 9} before and {9, 12} now, 12 adds one
        // made and 5 adds one used; a booster made and set off between two settled boards shows in
        // neither.
        const std::set<uint64_t> now = BoostersOn(*scene);
        for (uint64_t id : now)
            result.boostersMade += boosters.count(id) ? 0 : 1;
        for (uint64_t id : boosters)
            result.boostersUsed += now.count(id) ? 0 : 1;
        boosters = now;

        const levels::BoardView board(scene->Model());
        if (board.moves.empty()) {
            // No group anywhere: skip ahead to the scene's own hint, which reshuffles.
            scene->accTime = GameScene::timeBetweenMatchSuggestions;
            app.Step();
            // A popup after this frame is counted as one reshuffle; Busy then holds the loop until
            // it closes, so it is not counted twice.
            if (scene->HasOpenPopups())
                ++result.reshuffles;
            continue;
        }
        const levels::Move& move =
            board.moves[bot_.Choose(board, scene->level, scene->gameState, botRandom)];
        const engine::Vec2 at = scene->tilePositions[static_cast<size_t>(move.cell)];
        ScriptedPointer::TapFrame(app, scene->mainCamera->WorldToScreen({at.x, at.y, 0}));
        ++result.moves;
    }
    // Boosters made and set off by the last move.
    const std::set<uint64_t> last = BoostersOn(*scene);
    for (uint64_t id : last)
        result.boostersMade += boosters.count(id) ? 0 : 1;
    for (uint64_t id : boosters)
        result.boostersUsed += last.count(id) ? 0 : 1;

    // Stalled means a cap ended the play. A finished game may also be a lost one, so a win needs
    // the goals checked again.
    result.stalled = !scene->gameFinished;
    result.won = scene->gameFinished && AllGoalsComplete(*scene);
    result.left = scene->currentLimit;
    // With a limit of 30 and 12 left, a won play used 18; a play that was not won reports 0.
    result.used = result.won ? scene->level.limit - scene->currentLimit : 0;
    result.score = scene->gameState.score;
    result.stars = result.won ? scene->level.StarsFor(scene->gameState.score) : 0;
    return result;
}

}  // namespace app
