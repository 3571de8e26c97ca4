#include <benchmark/benchmark.h>

#include <optional>

#include "BenchBoard.h"
#include "engine/GameObject.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows FullBoard() {
    return Rows(9, std::vector<std::string>(9, "RandomBlock"));
}

// A booster chain on a full 9×9 board, from the tap to the settled board. Each iteration
// tears down the previous board and builds its own outside the timing.
void RunChain(benchmark::State& state, const Rows& rows, int x, int y) {
    std::optional<BenchBoard> board;
    for (auto _ : state) {
        state.PauseTiming();
        board.reset();
        board.emplace(rows);
        state.ResumeTiming();
        board->TapAndSettle(x, y);
        benchmark::DoNotOptimize(board->Scene().gameState.score);
    }
    // The last board goes after the loop, when the timing has stopped.
}

void BM_ColourBombPair(benchmark::State& state) {
    Rows rows = FullBoard();
    rows[4][4] = "ColorBomb";
    rows[4][5] = "ColorBomb";
    RunChain(state, rows, 4, 4);
}
BENCHMARK(BM_ColourBombPair)->Unit(benchmark::kMillisecond);

void BM_BombRowThroughThreeDynamites(benchmark::State& state) {
    Rows rows = FullBoard();
    rows[4][0] = "HorizontalBomb";
    rows[4][2] = "Dynamite";
    rows[4][5] = "Dynamite";
    rows[4][8] = "Dynamite";
    RunChain(state, rows, 0, 4);
}
BENCHMARK(BM_BombRowThroughThreeDynamites)->Unit(benchmark::kMillisecond);

// One whole move on a level with collect goals: destruction, goal display, settle, collectables
// and the end check.
void BM_WholeMoveWithGoalsAndEndCheck(benchmark::State& state) {
    RunMoves(state, FullBoard(), R"([
      {"$type": "Brickfall.Game.Common.CollectBlockGoal", "blockType": "Block1", "amount": 9999},
      {"$type": "Brickfall.Game.Common.CollectBlockerGoal", "blockerType": "Ice", "amount": 5},
      {"$type": "Brickfall.Game.Common.ReachScoreGoal", "score": 100000000}])");
}
BENCHMARK(BM_WholeMoveWithGoalsAndEndCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
