#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "puzzle/GameScene.h"

// A game scene on a generated level for the benchmarks: rows of level tile types ("Block1",
// "RandomBlock", "Dynamite" …), moves limit 1000, headless and seeded.
class BenchBoard {
  public:
    using Rows = std::vector<std::vector<std::string>>;

    // Game time for a tapped group to burst, the board to fall and refill, and the scene to
    // settle.
    static constexpr double kSettleSeconds = 0.65;

    // `goals` is the level's goal list as JSON (default: one score goal out of reach).
    explicit BenchBoard(const std::vector<std::vector<std::string>>& rows, uint64_t seed = 1,
                        const std::string& goals = "");
    ~BenchBoard();
    puzzle::GameScene& Scene() const { return *puzzle::GameScene::instance; }
    engine::App& App() { return *app_; }
    // The first cell whose block belongs to a group, or -1.
    int FirstGroupCell() const;
    // A cell whose block belongs to a group, or -1. A stuck board is reshuffled first, as the
    // idle hint does.
    int CellOfAGroup();
    // One frame with the pointer down on cell (x, y).
    void Tap(int x, int y);
    // A tap on cell (x, y), then the frames until the board has settled and refilled.
    void TapAndSettle(int x, int y);
    // One whole move on the first cell of a group; false when no group is left or the move
    // was not played (the level had ended). With `timeTapOnly`, only the tap's frame is timed.
    bool PlayAMove(benchmark::State* timeTapOnly = nullptr);
    // Moves left of the level, and a refill to the level's limit, so that a benchmark of moves
    // never plays on an ended level.
    int MovesLeft() const { return Scene().currentLimit; }
    void RefillMoves() { Scene().currentLimit = Scene().level.limit; }

  private:
    std::filesystem::path dir_;
    std::string previousRoot_;
    std::unique_ptr<engine::App> app_;
};

// What a benchmark of moves times: the whole move, or only the frame of its tap.
enum class MoveTiming { WholeMove, TapFrame };

// One move per iteration on a board of `rows` (goals as BenchBoard takes them): the first
// group is tapped and the board settles. Outside the timing the moves are refilled before they
// run out, and a board left without any group is replaced by a fresh one.
void RunMoves(benchmark::State& state, const BenchBoard::Rows& rows, const std::string& goals = "",
              MoveTiming timing = MoveTiming::WholeMove);
