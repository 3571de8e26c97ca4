#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/Simulator.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "levels/BoardView.h"
#include "levels/GreedyBot.h"
#include "puzzle/EngineRandom.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/GameState.h"
#include "puzzle/model/BoardModel.h"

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

// Plays per second of the greedy bot on the 9×9, 25-move level, on the board model; Arg is the
// thread count (0: every core). On one thread, 1 / "moves/s" is the cost of one simulated move
// with its share of the play's set-up.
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

// The bare board work of a greedy move on a plain array: find the largest group, remove it,
// let the columns fall and refill them.
class BareBoard {
  public:
    BareBoard() {
        for (int& c : board_)
            c = static_cast<int>(random_() % kColors);
    }

    void Move() {
        group_.fill(-1);
        best_.clear();
        for (int start = 0; start < kSize * kSize; ++start) {
            if (group_[static_cast<size_t>(start)] >= 0)
                continue;
            current_.clear();
            stack_ = {start};
            group_[static_cast<size_t>(start)] = start;
            while (!stack_.empty()) {
                const int c = stack_.back();
                stack_.pop_back();
                current_.push_back(c);
                const int x = c % kSize, y = c / kSize;
                const int next[4] = {x > 0 ? c - 1 : -1, x < kSize - 1 ? c + 1 : -1,
                                     y > 0 ? c - kSize : -1, y < kSize - 1 ? c + kSize : -1};
                for (int n : next)
                    if (n >= 0 && group_[static_cast<size_t>(n)] < 0 &&
                        board_[static_cast<size_t>(n)] == board_[static_cast<size_t>(c)]) {
                        group_[static_cast<size_t>(n)] = start;
                        stack_.push_back(n);
                    }
            }
            if (current_.size() > best_.size())
                best_ = current_;
        }
        for (int c : best_)
            board_[static_cast<size_t>(c)] = -1;
        for (int x = 0; x < kSize; ++x) {
            int write = kSize - 1;
            for (int y = kSize - 1; y >= 0; --y)
                if (const int v = board_[static_cast<size_t>(x + y * kSize)]; v >= 0)
                    board_[static_cast<size_t>(x + write-- * kSize)] = v;
            for (; write >= 0; --write)
                board_[static_cast<size_t>(x + write * kSize)] =
                    static_cast<int>(random_() % kColors);
        }
        benchmark::DoNotOptimize(board_.data());
    }

  private:
    std::mt19937 random_{1};
    std::array<int, kSize * kSize> board_{};
    std::array<int, kSize * kSize> group_{};
    std::vector<int> stack_, best_, current_;
};

void BM_BareBoardMove(benchmark::State& state) {
    BareBoard board;
    for (auto _ : state)
        board.Move();
}
BENCHMARK(BM_BareBoardMove);

// Nanoseconds of one bare-array move, measured on the spot for the model move's ratio.
double BareMoveNanoseconds() {
    BareBoard board;
    constexpr int kRuns = 200000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i)
        board.Move();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
               .count() /
           kRuns;
}

// One simulated greedy move on the board model of the same level: the bot's view of the
// board and its choice, the tap, the settle (gravity, collectables, again while any were
// collected) and the end test. "x bare" is its cost over the bare-array move's, measured in
// the same run.
void BM_ModelGreedyMove(benchmark::State& state) {
    const SimLevelFolder folder;
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path());
    const auto level = puzzle::FileUtils::LoadJsonFile<puzzle::Level>("Levels/1");
    const auto config =
        puzzle::FileUtils::LoadJsonFile<puzzle::GameConfiguration>("game_configuration");
    engine::Resources::SetRoot(previousRoot);
    engine::Random::Seed(1);
    puzzle::EngineRandom random;
    puzzle::GameState gameState;
    puzzle::BoardModel model(random);
    model.Reset(level, config, gameState);
    levels::GreedyBot bot;
    std::mt19937_64 botRandom(1);
    std::vector<int> hint;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const levels::BoardView board(model);
        if (board.moves.empty()) {
            model.FindHint(hint);
            model.RegenerateLevel();
            continue;
        }
        const levels::Move& move = board.moves[bot.Choose(board, level, gameState, botRandom)];
        move.booster ? model.DestroyBooster(move.cell, true) : model.DestroyBlock(move.cell);
        do
            model.ApplyGravity();
        while (!model.CheckForCollectables().empty());
        benchmark::DoNotOptimize(model.AllGoalsComplete());
    }
    const double perMove =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["x bare"] = perMove / BareMoveNanoseconds();
}
BENCHMARK(BM_ModelGreedyMove);

}  // namespace
