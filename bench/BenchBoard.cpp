/*
 * Builds a playable game scene on a level written to a temporary folder and plays moves on it for
 * benchmarks. The constructor writes the files, starts the app on them and runs it until the scene
 * can be tapped; the destructor takes this down again. RunMoves drives one move per iteration
 * through PlayAMove, which finds a group, taps it and lets the board settle. The scene is reached
 * through one static instance, so two boards alive at once would share it.
 */
#include "BenchBoard.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/AppSetup.h"
#include "app/InstallServices.h"
#include "app/ScriptedPointer.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"

using app::GameParts;
using app::InstallServices;
using app::RegisterGameContent;
using app::ScriptedPointer;
using shell::TapstackManager;

namespace {

// Decides the `$type` tag of a tile; a name missing here, such as "RandomBlock", is written as a
// block tile.
bool IsBooster(const std::string& type) {
    return type == "HorizontalBomb" || type == "VerticalBomb" || type == "Dynamite" ||
           type == "ColorBomb";
}

}  // namespace

BenchBoard::BenchBoard(const std::vector<std::vector<std::string>>& rows, uint64_t seed,
                       const std::string& goals) {
    RegisterGameContent();
    InstallServices(GameParts::Board);
    previousRoot_ = engine::Resources::Root();
    engine::Log::SetDebugEnabled(false);
    // The process id keeps benchmarks run side by side out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("tapstack-bench-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    std::filesystem::create_directories(dir_ / "Levels");
    // The tiles form one flat list, row after row, the order in which Tap computes its index.
    nlohmann::json tiles = nlohmann::json::array();
    for (const auto& row : rows)
        for (const auto& type : row)
            tiles.push_back({{"$type", IsBooster(type) ? "Brickfall.Game.Common.BoosterTile"
                                                       : "Brickfall.Game.Common.BlockTile"},
                             {"type", type}});
    // The width is the first row's length, so `rows` must not be empty and its rows must be
    // equally long.
    nlohmann::json level = {
        {"id", 1},
        {"width", rows.front().size()},
        {"height", rows.size()},
        {"tiles", tiles},
        {"limitType", "Moves"},
        {"limit", 1000},
        {"goals", goals.empty()
                      ? nlohmann::json::array({{{"$type", "Brickfall.Game.Common.ReachScoreGoal"},
                                                {"score", 100000000}}})
                      : nlohmann::json::parse(goals)},
        {"availableColors", {"ColorBlock1", "ColorBlock2", "ColorBlock3", "ColorBlock4"}},
        {"score1", 1},
        {"score2", 2},
        {"score3", 3},
        {"availableBoosters",
         {{"HorizontalBomb", true},
          {"VerticalBomb", true},
          {"Dynamite", true},
          {"ColorBomb", true}}}};
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // app starts.
    std::ofstream(dir_ / "Levels" / "1.json") << level.dump();
    std::ofstream(dir_ / "game_configuration.json")
        << R"({"defaultTileScore": 10, "defaultZoomLevel": 1.2, "maxLives": 5})";
    engine::AppOptions options;
    options.seeded = true;
    options.seed = seed;
    options.resources = dir_.string();
    app_ = std::make_unique<engine::App>(options);
    engine::Templates::Instantiate("SoundManager", nullptr);
    engine::Templates::Instantiate("TapstackManager", nullptr)
        ->GetComponent<TapstackManager>()
        ->started = true;
    // Matches the id and file name of the level written above, and is set before the scene loads.
    TapstackManager::instance->lastSelectedLevel = 1;
    engine::World::Get().LoadSceneNow("GameScene");
    app_->RunFor(2.6);
}

BenchBoard::~BenchBoard() {
    // The app goes while its folder still exists; left to member destruction, it would outlive the
    // folder.
    app_.reset();
    engine::Resources::SetRoot(previousRoot_);
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void BenchBoard::Tap(int x, int y) {
    puzzle::GameScene& s = Scene();
    // On a board 9 wide, cell (4, 2) is index 4 + 2 * 9 = 22.
    const engine::Vec2 at = s.tilePositions[static_cast<size_t>(x + y * s.level.width)];
    ScriptedPointer::TapFrame(*app_, s.mainCamera->WorldToScreen({at.x, at.y, 0}));
}

void BenchBoard::TapAndSettle(int x, int y) {
    Tap(x, y);
    app_->RunFor(kSettleSeconds);
}

bool BenchBoard::PlayAMove(benchmark::State* timeTapOnly) {
    if (timeTapOnly)
        timeTapOnly->PauseTiming();
    const int cell = CellOfAGroup();
    // Resumed before the early return, so the caller gets its timer back running on either path.
    if (timeTapOnly)
        timeTapOnly->ResumeTiming();
    if (cell < 0)
        return false;
    const int width = Scene().level.width;
    const int before = Scene().currentLimit;
    Tap(cell % width, cell / width);
    if (timeTapOnly)
        timeTapOnly->PauseTiming();
    app_->RunFor(kSettleSeconds);
    if (timeTapOnly)
        timeTapOnly->ResumeTiming();
    // A played move costs exactly one, say 1000 to 999; an unchanged limit means the tap did
    // nothing.
    return !Scene().gameFinished && Scene().currentLimit == before - 1;
}

int BenchBoard::FirstGroupCell() const {
    puzzle::GameScene& s = Scene();
    for (size_t cell = 0; cell < s.tileEntities.size(); ++cell) {
        // A new list for each cell, so a non-empty one can only come from this cell.
        std::vector<engine::GameObject*> group;
        s.GetMatches(s.tileEntities[cell], group);
        if (!group.empty())
            return static_cast<int>(cell);
    }
    return -1;
}

int BenchBoard::CellOfAGroup() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const int cell = FirstGroupCell(); cell >= 0)
            return cell;
        // No group: the idle hint finds none and the board is reshuffled.
        Scene().HighlightRandomMatch();
        // Game time for the reshuffle to finish before the second search.
        app_->RunFor(3.1);
    }
    return -1;
}

void RunMoves(benchmark::State& state, const BenchBoard::Rows& rows, const std::string& goals,
              MoveTiming timing) {
    uint64_t seed = 1;
    std::optional<BenchBoard> board;
    board.emplace(rows, seed, goals);
    for (auto _ : state) {
        // Boosters pile up on a board whose moves never tap them; such a board is replaced.
        if (board->MovesLeft() < 2 || board->FirstGroupCell() < 0) {
            state.PauseTiming();
            if (board->FirstGroupCell() < 0) {
                board.reset();
                // A new seed gives the replacement a different random sequence and its own folder.
                board.emplace(rows, ++seed, goals);
            }
            board->RefillMoves();
            state.ResumeTiming();
        }
        if (!board->PlayAMove(timing == MoveTiming::TapFrame ? &state : nullptr)) {
            state.SkipWithError("no move was played");
            break;
        }
    }
}
