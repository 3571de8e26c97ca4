// Frame cost of the desktop window on SDL's software renderer: one whole frame (update, layout,
// drawing, present) of a full 9×9 level with its HUD, with and without a popup open; the
// median frame and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "BenchBoard.h"
#include "desktop/SdlPlatform.h"
#include "engine/SpriteRenderer.h"
#include "ui/Popup.h"

namespace {

constexpr int kSide = 9;

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The board's blocks drawn in the last frame.
int BlocksDrawn(const desktop::DrawList& layout) {
    return static_cast<int>(std::count_if(layout.Items().begin(), layout.Items().end(),
                                          [](const desktop::DrawItem& item) {
                                              return item.kind == desktop::DrawItem::Kind::Sprite &&
                                                     item.sprite.rfind("Block", 0) == 0;
                                          }));
}

void RunFrames(benchmark::State& state, bool withPopup) {
    // No display: SDL's offscreen dummy window; the pixels are the software renderer's.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const std::vector<std::string> row(kSide, "RandomBlock");
    BenchBoard board(std::vector<std::vector<std::string>>(kSide, row));
    desktop::SdlPlatform platform(450, 800);
    if (!platform.Ok()) {
        state.SkipWithError("no SDL video driver");
        return;
    }
    platform.SetPaced(false);
    platform.SetAlwaysDraw(true);
    board.App().SetPlatform(&platform);
    if (withPopup)
        board.Scene().OpenPopup("Popups/InGameSettingsPopup");
    board.App().RunFor(1.0);  // the popup has opened and every texture is painted
    if (!board.Scene().gameStarted || board.Scene().currentPopups.size() != (withPopup ? 1u : 0u) ||
        BlocksDrawn(platform.Layout()) < kSide * kSide) {
        board.App().SetPlatform(nullptr);
        state.SkipWithError("the level is not on screen as it should be");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        board.App().Step();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    board.App().SetPlatform(nullptr);
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["draw_items"] = static_cast<double>(platform.Layout().Items().size());
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}

// The settings popup open over the level: the scene under its dark panel stands still.
void BM_DesktopFrameFullLevelWithPopup(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_DesktopFrameFullLevelWithPopup)->Unit(benchmark::kMillisecond)->Iterations(600);

// The level in play without a popup: ten seconds of frames, the idle hint pulsing after five.
void BM_DesktopFrameFullLevel(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_DesktopFrameFullLevel)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
