// Frame cost of the desktop window on SDL's software renderer: one whole frame (update, layout,
// drawing, present) of a full 9×9 level with its HUD, still, with a popup open, and while the
// board animates (a tap as soon as the last move has settled: a booster when there is one, else
// a group). Figures: the thread's processor time of the median and of the longest frame, and
// the peak resident memory. Args: the view's width and height, and the video driver: 0 SDL's
// dummy window (no window system), 1 the X11 window of the display in DISPLAY (run the
// benchmark under xvfb-run for a virtual X server; skipped without a display).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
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

void RunFrames(benchmark::State& state, Scene scene) {
    const bool x11 = state.range(2) == 1;
    if (x11 && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    // The dummy driver is SDL's offscreen window; the pixels are the software renderer's.
    setenv("SDL_VIDEODRIVER", x11 ? "x11" : "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const std::vector<std::string> row(kSide, "RandomBlock");
    BenchBoard board(std::vector<std::vector<std::string>>(kSide, row));
    desktop::SdlPlatform platform(static_cast<int>(state.range(0)),
                                  static_cast<int>(state.range(1)));
    if (!platform.Ok()) {
        state.SkipWithError("no SDL video driver");
        return;
    }
    platform.SetPaced(false);
    platform.SetAlwaysDraw(scene != Scene::Animating);
    board.App().SetPlatform(&platform);
    if (scene == Scene::Popup)
        board.Scene().OpenPopup("Popups/InGameSettingsPopup");
    board.App().RunFor(1.0);  // the popup has opened and every texture is painted
    if (!board.Scene().gameStarted ||
        board.Scene().currentPopups.size() != (scene == Scene::Popup ? 1u : 0u) ||
        BlocksDrawn(platform.Layout()) < kSide * kSide) {
        board.App().SetPlatform(nullptr);
        state.SkipWithError("the level is not on screen as it should be");
        return;
    }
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
    board.App().SetPlatform(nullptr);
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["max_frame_ms"] = frames.empty() ? 0 : frames.back();
    state.counters["frames"] = static_cast<double>(frames.size());
    if (scene == Scene::Animating)
        state.counters["taps"] = static_cast<double>(taps);
    state.counters["draw_items"] = static_cast<double>(platform.Layout().Items().size());
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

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
