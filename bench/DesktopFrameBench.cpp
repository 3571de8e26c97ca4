// Frame cost of the desktop window on SDL's software renderer: one whole frame (update, layout,
// drawing, present) of a full 9×9 level with its HUD, still, with a popup open, and while the
// board animates (a tap as soon as the last move has settled: a booster when there is one, else
// a group). Figures: the thread's processor time of the median and of the longest frame, and
// the peak resident memory. Args: the view's width and height, and the video driver: 0 SDL's
// dummy window (no window system), 1 the X11 window of the display in DISPLAY (run the
// benchmark under xvfb-run for a virtual X server; skipped without a display).
// BM_DesktopFrameScripted prints side by side the frames of scripted moves: the idle board,
// a blast with falling tiles, and a chain of boosters going off.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchBoard.h"
#include "desktop/SdlPlatform.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "ui/Popup.h"

using ui::Popup;

namespace {

constexpr int kSide = 9;

enum class Scene { Still, Popup, Animating };

BenchBoard::Rows FullBoard() {
    return BenchBoard::Rows(kSide, std::vector<std::string>(kSide, "RandomBlock"));
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The board's blocks drawn in the last frame.
int BlocksDrawn(const desktop::DrawList& layout) {
    return static_cast<int>(std::count_if(layout.Items().begin(), layout.Items().end(),
                                          [](const desktop::DrawItem& item) {
                                              return item.kind == desktop::DrawItem::Kind::Sprite &&
                                                     item.sprite.rfind("Block", 0) == 0;
                                          }));
}

// The blocks a level of `rows` starts with.
int Blocks(const BenchBoard::Rows& rows) {
    int blocks = 0;
    for (const auto& row : rows)
        blocks += static_cast<int>(std::count(row.begin(), row.end(), "RandomBlock"));
    return blocks;
}

// The scene is between moves: no task of its own runs but the level's clock.
bool Settled(const puzzle::GameScene& scene) {
    int tasks = engine::Scheduler::Get().CountOwnedBy(scene.gameObject->Id());
    if (scene.countdown.Running())
        --tasks;
    return tasks == 0 && !scene.HasOpenPopups();
}

// A tap on the first booster, else on the first group; false when the board has neither.
bool TapSomething(BenchBoard& board) {
    const puzzle::GameScene& scene = board.Scene();
    int cell = scene.Model().FirstBooster();
    if (cell < 0)
        cell = board.FirstGroupCell();
    if (cell < 0)
        return false;
    board.RefillMoves();
    board.Tap(cell % scene.level.width, cell / scene.level.width);
    return true;
}

// Points the SDL window of the benchmark's args (size, video driver) at the software renderer;
// false, with the benchmark skipped, when it cannot be had.
bool ChooseDriver(benchmark::State& state) {
    const bool x11 = state.range(2) == 1;
    if (x11 && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return false;
    }
    // The dummy driver is SDL's offscreen window; the pixels are the software renderer's.
    setenv("SDL_VIDEODRIVER", x11 ? "x11" : "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    return true;
}

// A level of `rows` shown in the benchmark's window, run for a second so that it has opened
// and every texture is painted (with the settings popup open when asked).
class WindowedBoard {
  public:
    WindowedBoard(benchmark::State& state, const BenchBoard::Rows& rows, bool alwaysDraw,
                  bool popup = false)
        : board_(rows),
          platform_(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))) {
        if (!platform_.Ok())
            return;
        platform_.SetPaced(false);
        platform_.SetAlwaysDraw(alwaysDraw);
        board_.App().SetPlatform(&platform_);
        if (popup)
            board_.Scene().OpenPopup("Popups/InGameSettingsPopup");
        board_.App().RunFor(1.0);
        ok_ = board_.Scene().gameStarted &&
              board_.Scene().currentPopups.size() == (popup ? 1u : 0u) &&
              BlocksDrawn(platform_.Layout()) >= Blocks(rows);
    }
    ~WindowedBoard() { board_.App().SetPlatform(nullptr); }
    WindowedBoard(const WindowedBoard&) = delete;
    WindowedBoard& operator=(const WindowedBoard&) = delete;
    // The level is on screen as it should be; else the benchmark is skipped with the reason.
    bool Ok(benchmark::State& state) const {
        if (!platform_.Ok())
            state.SkipWithError("no SDL video driver");
        else if (!ok_)
            state.SkipWithError("the level is not on screen as it should be");
        return ok_;
    }
    BenchBoard& Board() { return board_; }
    desktop::SdlPlatform& Platform() { return platform_; }

  private:
    BenchBoard board_;
    desktop::SdlPlatform platform_;
    bool ok_ = false;
};

void RunFrames(benchmark::State& state, Scene scene) {
    if (!ChooseDriver(state))
        return;
    WindowedBoard window(state, FullBoard(), scene != Scene::Animating, scene == Scene::Popup);
    if (!window.Ok(state))
        return;
    BenchBoard& board = window.Board();
    desktop::SdlPlatform& platform = window.Platform();
    std::vector<double> frames;
    long taps = 0;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        if (scene == Scene::Animating && Settled(board.Scene()))
            taps += TapSomething(board) ? 1 : 0;
        else
            board.App().Step();
        frames.push_back(ThreadMilliseconds() - start);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["max_frame_ms"] = frames.empty() ? 0 : frames.back();
    state.counters["frames"] = static_cast<double>(frames.size());
    if (scene == Scene::Animating)
        state.counters["taps"] = static_cast<double>(taps);
    state.counters["draw_items"] = static_cast<double>(platform.Layout().Items().size());
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

double Median(std::vector<double> frames) {
    if (frames.empty())
        return 0;
    std::nth_element(frames.begin(), frames.begin() + static_cast<long>(frames.size() / 2),
                     frames.end());
    return frames[frames.size() / 2];
}

// The thread's processor time of one frame of the app.
double TimedFrame(engine::App& app) {
    const double start = ThreadMilliseconds();
    app.Step();
    return ThreadMilliseconds() - start;
}

// The frames of a move: the tap on (x, y), then every frame until the board has settled.
void PlayOut(BenchBoard& board, int x, int y, std::vector<double>& frames) {
    board.RefillMoves();
    const double start = ThreadMilliseconds();
    board.Tap(x, y);
    frames.push_back(ThreadMilliseconds() - start);
    for (int frame = 0; frame < 600 && !Settled(board.Scene()); ++frame)
        frames.push_back(TimedFrame(board.App()));
}

// Puts the median and the longest of `frames` in the counters `name`_ms and `name`_max_ms.
void Report(benchmark::State& state, const std::string& name, const std::vector<double>& frames) {
    state.counters[name + "_ms"] = Median(frames);
    state.counters[name + "_max_ms"] =
        frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
}

// Each iteration plays the same script on a fresh window: the still board (a second of frames
// drawn as the window draws them, nothing changing before the idle hint), three blasts of a
// group with the tiles falling and refilling, and a row bomb setting off three dynamites.
void BM_DesktopFrameScripted(benchmark::State& state) {
    if (!ChooseDriver(state))
        return;
    std::vector<double> idle, blast, chain;
    for (auto _ : state) {
        {
            WindowedBoard window(state, FullBoard(), false);
            if (!window.Ok(state))
                return;
            for (int frame = 0; frame < 60; ++frame)
                idle.push_back(TimedFrame(window.Board().App()));
            for (int move = 0; move < 3; ++move) {
                const int cell = window.Board().FirstGroupCell();
                if (cell >= 0)
                    PlayOut(window.Board(), cell % kSide, cell / kSide, blast);
            }
        }
        BenchBoard::Rows rows = FullBoard();
        rows[4][0] = "HorizontalBomb";
        for (const int x : {2, 5, 8})
            rows[4][static_cast<size_t>(x)] = "Dynamite";
        WindowedBoard window(state, rows, false);
        if (!window.Ok(state))
            return;
        PlayOut(window.Board(), 0, 4, chain);
    }
    Report(state, "idle", idle);
    Report(state, "blast", blast);
    Report(state, "chain", chain);
    state.counters["blast_frames"] = static_cast<double>(blast.size());
    state.counters["chain_frames"] = static_cast<double>(chain.size());
}
BENCHMARK(BM_DesktopFrameScripted)
    ->ArgNames({"w", "h", "x11"})
    ->Args({720, 1280, 0})
    ->Args({720, 1280, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "x11"});
    for (const int x11 : {0, 1}) {
        b->Args({450, 800, x11});
        b->Args({720, 1280, x11});
    }
    b->Unit(benchmark::kMillisecond)->Iterations(600);
}

// The settings popup open over the level: the scene under its dark panel stands still.
void BM_DesktopFrameFullLevelWithPopup(benchmark::State& state) {
    RunFrames(state, Scene::Popup);
}
BENCHMARK(BM_DesktopFrameFullLevelWithPopup)->Apply(Sizes);

// The level in play without a popup: ten seconds of frames, the idle hint pulsing after five.
void BM_DesktopFrameFullLevel(benchmark::State& state) {
    RunFrames(state, Scene::Still);
}
BENCHMARK(BM_DesktopFrameFullLevel)->Apply(Sizes);

// Ten seconds of moves, one after the other: groups bursting, boosters going off in chains,
// tiles falling and new ones dropping in, score texts rising.
void BM_DesktopFrameBoardAnimating(benchmark::State& state) {
    RunFrames(state, Scene::Animating);
}
BENCHMARK(BM_DesktopFrameBoardAnimating)->Apply(Sizes);

}  // namespace
