#include <benchmark/benchmark.h>

#include <string>

#include "puzzle/level/FileUtils.h"

using namespace puzzle;

namespace {

// Reading, parsing and checking one shipped level, as a game scene does at start.
void BM_LoadLevel(benchmark::State& state) {
    const std::string path = "Levels/" + std::to_string(state.range(0));
    for (auto _ : state) {
        Level level = FileUtils::LoadJsonFile<Level>(path);
        benchmark::DoNotOptimize(level.tiles.data());
    }
}
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(10);

// The game configuration, loaded by the app manager and by every game scene.
void BM_LoadConfiguration(benchmark::State& state) {
    for (auto _ : state) {
        GameConfiguration config = FileUtils::LoadJsonFile<GameConfiguration>("game_configuration");
        benchmark::DoNotOptimize(config.iapItems.data());
    }
}
BENCHMARK(BM_LoadConfiguration);

}  // namespace
