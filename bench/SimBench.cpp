#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/Simulator.h"
#include "engine/Resources.h"

namespace {

constexpr int kSize = 9;
constexpr int kMoves = 25;
constexpr int kColors = 5;

// A resources folder with the shipped configuration and one 9×9 level of random blocks:
// 25 moves, five colours, a score goal out of reach, so that every play makes all 25 moves.
class SimLevelFolder {
  public:
    SimLevelFolder() {
        dir_ = std::filesystem::temp_directory_path() /
               ("tapstack-simbench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "Levels");
        std::filesystem::copy_file(
            std::filesystem::path(engine::Resources::Root()) / "game_configuration.json",
            dir_ / "game_configuration.json", std::filesystem::copy_options::overwrite_existing);
        std::string tiles;
        for (int i = 0; i < kSize * kSize; ++i)
            tiles +=
                std::string(i ? "," : "") +
                R"({"$type":"Brickfall.Game.Common.BlockTile","blockerType":"None","type":"RandomBlock"})";
        std::ofstream(dir_ / "Levels" / "1.json")
            << R"({"id":1,"width":9,"height":9,"tiles":[)" << tiles
            << R"(],"limitType":"Moves","limit":25,"penalty":0,"goals":[{"$type":"Brickfall.Game.Common.ReachScoreGoal","score":1000000}],)"
            << R"("availableColors":["ColorBlock1","ColorBlock2","ColorBlock3","ColorBlock4","ColorBlock5"],)"
            << R"("score1":100,"score2":200,"score3":1000000,"awardBoostersWithRemainingMoves":false,)"
            << R"("awardedBoosterType":"HorizontalBomb","collectableChance":0,"availableBoosters":)"
            << R"({"HorizontalBomb":true,"VerticalBomb":true,"Dynamite":true,"ColorBomb":true}})";
    }
    ~SimLevelFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Path() const { return dir_.string(); }

  private:
    std::filesystem::path dir_;
};

// Plays per second of the greedy bot on the 9×9, 25-move level; Arg is the thread count
// (0: every core). On one thread, 1 / "moves/s" is the cost of one simulated move (its share of
// the play's set-up included), to be set against BM_BareBoardMove.
void BM_SimGreedyPlays(benchmark::State& state) {
    const SimLevelFolder folder;
    Simulator::Options options;
    options.levels = {1};
    options.bot = "greedy";
    options.resources = folder.Path();
    options.threads = state.range(0) > 0
                          ? static_cast<int>(state.range(0))
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    options.plays = 16 * options.threads;
    long plays = 0;
    for (auto _ : state) {
        const auto stats = Simulator::Run(options);
        benchmark::DoNotOptimize(stats.data());
        plays += options.plays;
    }
    state.counters["plays/s"] =
        benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(plays * kMoves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimGreedyPlays)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bare board work of the same move on a plain array: find the largest group, remove it,
// let the columns fall and refill them.
void BM_BareBoardMove(benchmark::State& state) {
    std::mt19937 random(1);
    std::array<int, kSize * kSize> board{};
    for (int& c : board)
        c = static_cast<int>(random() % kColors);
    std::array<int, kSize * kSize> group{};
    std::vector<int> stack, best, current;
    for (auto _ : state) {
        group.fill(-1);
        best.clear();
        for (int start = 0; start < kSize * kSize; ++start) {
            if (group[static_cast<size_t>(start)] >= 0)
                continue;
            current.clear();
            stack = {start};
            group[static_cast<size_t>(start)] = start;
            while (!stack.empty()) {
                const int c = stack.back();
                stack.pop_back();
                current.push_back(c);
                const int x = c % kSize, y = c / kSize;
                const int next[4] = {x > 0 ? c - 1 : -1, x < kSize - 1 ? c + 1 : -1,
                                     y > 0 ? c - kSize : -1, y < kSize - 1 ? c + kSize : -1};
                for (int n : next)
                    if (n >= 0 && group[static_cast<size_t>(n)] < 0 &&
                        board[static_cast<size_t>(n)] == board[static_cast<size_t>(c)]) {
                        group[static_cast<size_t>(n)] = start;
                        stack.push_back(n);
                    }
            }
            if (current.size() > best.size())
                best = current;
        }
        for (int c : best)
            board[static_cast<size_t>(c)] = -1;
        for (int x = 0; x < kSize; ++x) {
            int write = kSize - 1;
            for (int y = kSize - 1; y >= 0; --y)
                if (const int v = board[static_cast<size_t>(x + y * kSize)]; v >= 0)
                    board[static_cast<size_t>(x + write-- * kSize)] = v;
            for (; write >= 0; --write)
                board[static_cast<size_t>(x + write * kSize)] =
                    static_cast<int>(random() % kColors);
        }
        benchmark::DoNotOptimize(board.data());
    }
}
BENCHMARK(BM_BareBoardMove);

}  // namespace
