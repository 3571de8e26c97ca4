#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/AppSetup.h"
#include "app/Simulator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "levels/BoardView.h"
#include "levels/Bot.h"
#include "levels/ModelPlayer.h"
#include "puzzle/EngineRandom.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/GameState.h"
#include "puzzle/model/BoardModel.h"

using app::RegisterGameContent;
using app::Simulator;

namespace {

constexpr int kSize = 9;
constexpr int kMoves = 25;
constexpr int kColors = 5;

// A resources folder with the shipped configuration and one 9×9 level of random blocks:
// 25 moves, five colours, a score goal out of reach, so that every play makes all 25 moves.
class SimLevelFolder {
  public:
    SimLevelFolder() {
        static std::atomic<int> made{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tapstack-simbench-" + std::to_string(getpid()) + "-" + std::to_string(++made));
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

// The greedy bot's plays on the 9×9, 25-move level, on the board model, with the start-up of a
// run (threads, the level and configuration read from disk) done before the timing: each
// benchmark thread has its own player, warmed by one play, and an iteration is one play, seeded
// as `tapstack sim` seeds its plays. "plays/s" counts all threads together, as the run's own
// figure does.
void BM_SimGreedyPlays(benchmark::State& state) {
    // Made once for all threads (a function's static is made by the first thread to get there).
    static const SimLevelFolder folder = [] {
        RegisterGameContent();
        return SimLevelFolder();
    }();
    engine::Log::SetDebugEnabled(false);
    engine::Resources::SetRoot(folder.Path());
    const auto bot = levels::Bot::Make("greedy");
    levels::ModelPlayer player(*bot);
    player.Play(1, Simulator::PlaySeed(1, 1, 0));
    int play = state.thread_index();
    long moves = 0;
    for (auto _ : state) {
        moves += player.Play(1, Simulator::PlaySeed(1, 1, play)).moves;
        play += state.threads();
    }
    state.counters["plays/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimGreedyPlays)
    ->Threads(1)
    ->Threads(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime();

// The plain bare work of a greedy move on an array: find the largest group by one flood fill
// over the board, remove it, let the columns fall and refill them from a xorshift generator.
// It makes no boosters, so the model is compared with it with boosters off.
class BareBoard {
  public:
    BareBoard() {
        for (int& c : board_)
            c = Draw();
    }

    // Returns the cells removed.
    int Move() {
        group_.fill(-1);
        int best = -1;
        int bestSize = 0;
        for (int start = 0; start < kCells; ++start) {
            if (group_[static_cast<size_t>(start)] >= 0)
                continue;
            int top = 0;
            int size = 0;
            stack_[static_cast<size_t>(top++)] = start;
            group_[static_cast<size_t>(start)] = start;
            const int colour = board_[static_cast<size_t>(start)];
            while (top > 0) {
                const int c = stack_[static_cast<size_t>(--top)];
                ++size;
                const int x = c % kSize;
                const int next[4] = {c >= kSize ? c - kSize : -1,
                                     c + kSize < kCells ? c + kSize : -1, x > 0 ? c - 1 : -1,
                                     x + 1 < kSize ? c + 1 : -1};
                for (const int n : next)
                    if (n >= 0 && group_[static_cast<size_t>(n)] < 0 &&
                        board_[static_cast<size_t>(n)] == colour) {
                        group_[static_cast<size_t>(n)] = start;
                        stack_[static_cast<size_t>(top++)] = n;
                    }
            }
            if (size > bestSize) {
                best = start;
                bestSize = size;
            }
        }
        for (int c = 0; c < kCells; ++c)
            if (group_[static_cast<size_t>(c)] == best)
                board_[static_cast<size_t>(c)] = -1;
        for (int x = 0; x < kSize; ++x) {
            int write = kSize - 1;
            for (int y = kSize - 1; y >= 0; --y)
                if (const int v = board_[static_cast<size_t>(x + y * kSize)]; v >= 0)
                    board_[static_cast<size_t>(x + write-- * kSize)] = v;
            for (; write >= 0; --write)
                board_[static_cast<size_t>(x + write * kSize)] = Draw();
        }
        benchmark::DoNotOptimize(board_.data());
        return bestSize;
    }

  private:
    static constexpr int kCells = kSize * kSize;
    int Draw() {
        random_ ^= random_ << 13;
        random_ ^= random_ >> 17;
        random_ ^= random_ << 5;
        return static_cast<int>(random_ % kColors);
    }

    uint32_t random_ = 2463534242u;
    std::array<int, kCells> board_{};
    std::array<int, kCells> group_{};
    std::array<int, kCells> stack_{};
};

void BM_BareBoardMove(benchmark::State& state) {
    BareBoard board;
    long cells = 0;
    for (auto _ : state)
        cells += board.Move();
    state.counters["cells/move"] =
        static_cast<double>(cells) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareBoardMove);

// The thread's processor time in nanoseconds: a ratio of two kernels on a shared machine must
// not count the time the thread waited for a core.
double ThreadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// One simulated move on the board model of the same level: the bot's view of the board and
// its choice, the tap, the settle (gravity, collectables, again while any were collected) and
// the end test. Args: the bot (0 greedy, 1 goal) and whether groups leave boosters. "x bare" is
// its cost over the bare-array move's, measured in the same run; with boosters off the two do
// the same work ("cells/move" shows it).
void BM_ModelMove(benchmark::State& state) {
    const SimLevelFolder folder;
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path());
    const auto level = puzzle::FileUtils::LoadJsonFile<puzzle::Level>("Levels/1");
    auto config = puzzle::FileUtils::LoadJsonFile<puzzle::GameConfiguration>("game_configuration");
    engine::Resources::SetRoot(previousRoot);
    if (state.range(1) == 0)
        config.boosterNeededMatches.clear();
    engine::Random::Seed(1);
    puzzle::EngineRandom random;
    puzzle::GameState gameState;
    puzzle::BoardModel model(random);
    model.Reset(level, config, gameState);
    const auto bot = levels::Bot::Make(state.range(0) == 0 ? "greedy" : "goal");
    std::mt19937_64 botRandom(1);
    std::vector<int> hint;
    levels::BoardView board;
    long cells = 0;
    // The bare move runs beside the model's, a block of moves each in turn, so that the ratio
    // holds while the machine's speed drifts.
    BareBoard bare;
    constexpr long kBlock = 1024;
    double modelNs = 0, bareNs = 0;
    long bareMoves = 0;
    double blockStart = ThreadNanoseconds();
    for (auto _ : state) {
        if (state.iterations() % kBlock == 0 && state.iterations() > 0) {
            state.PauseTiming();
            const double bareStart = ThreadNanoseconds();
            modelNs += bareStart - blockStart;
            for (long i = 0; i < kBlock; ++i)
                bare.Move();
            bareMoves += kBlock;
            blockStart = ThreadNanoseconds();
            bareNs += blockStart - bareStart;
            state.ResumeTiming();
        }
        board.Read(model);
        if (board.moves.empty()) {
            model.FindHint(hint);
            model.RegenerateLevel();
            continue;
        }
        const levels::Move& move = board.moves[bot->Choose(board, level, gameState, botRandom)];
        const auto& events =
            move.booster ? model.DestroyBooster(move.cell, true) : model.DestroyBlock(move.cell);
        cells += std::count_if(events.begin(), events.end(), [](const puzzle::BoardEvent& e) {
            return e.type == puzzle::BoardEvent::Type::Destroyed;
        });
        do
            model.ApplyGravity();
        while (!model.CheckForCollectables().empty());
        benchmark::DoNotOptimize(model.AllGoalsComplete());
    }
    modelNs += ThreadNanoseconds() - blockStart;
    if (bareMoves == 0) {
        const double bareStart = ThreadNanoseconds();
        for (long i = 0; i < kBlock; ++i)
            bare.Move();
        bareMoves = kBlock;
        bareNs = ThreadNanoseconds() - bareStart;
    }
    const double bareMove = bareNs / static_cast<double>(bareMoves);
    state.counters["bare ns"] = bareMove;
    state.counters["x bare"] = modelNs / static_cast<double>(state.iterations()) / bareMove;
    state.counters["cells/move"] =
        static_cast<double>(cells) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ModelMove)->ArgNames({"goal", "boosters"})->ArgsProduct({{0, 1}, {0, 1}});

}  // namespace
