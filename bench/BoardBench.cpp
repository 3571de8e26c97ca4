#include <benchmark/benchmark.h>

#include "BenchBoard.h"

namespace {

std::vector<std::vector<std::string>> Filled(int size, const std::string& type) {
    return std::vector<std::vector<std::string>>(static_cast<size_t>(size),
                                                 std::vector<std::string>(size, type));
}

// One whole move on a full 9×9 board: the tap destroys a group, the board settles and refills.
void BM_WholeMoveOnFullBoard(benchmark::State& state) {
    RunMoves(state, Filled(9, "RandomBlock"));
}
BENCHMARK(BM_WholeMoveOnFullBoard)->Unit(benchmark::kMicrosecond);

// The frame of a tap in the game on a full 9×9 board: the pointer's hit test, the group's
// destruction with its effects and the start of the settle. The settle runs outside the timing.
void BM_SceneTapFrame(benchmark::State& state) {
    RunMoves(state, Filled(9, "RandomBlock"), "", MoveTiming::TapFrame);
}
BENCHMARK(BM_SceneTapFrame)->Unit(benchmark::kMicrosecond);

// The group search on a 9×9 board of one colour: the whole board is one group.
void BM_GetMatchesOneColourBoard(benchmark::State& state) {
    BenchBoard board(Filled(9, "Block1"));
    puzzle::GameScene& scene = board.Scene();
    std::vector<engine::GameObject*> group;
    for (auto _ : state) {
        group.clear();
        scene.GetMatches(scene.tileEntities[40], group);
        benchmark::DoNotOptimize(group.data());
    }
    state.counters["group"] = static_cast<double>(group.size());
}
BENCHMARK(BM_GetMatchesOneColourBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
