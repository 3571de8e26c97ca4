// Frame cost of the desktop window: update plus drawing of a full 9×9 level with its HUD and
// one popup open, with the software renderer; the median frame and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "BenchBoard.h"
#include "desktop/SdlPlatform.h"
#include "ui/Popup.h"

namespace {

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_DesktopFrameFullLevelWithPopup(benchmark::State& state) {
    // No display: SDL's offscreen dummy window; the pixels are the software renderer's.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const std::vector<std::string> row(9, "RandomBlock");
    BenchBoard board(std::vector<std::vector<std::string>>(9, row));
    desktop::SdlPlatform platform(450, 800);
    if (!platform.Ok()) {
        state.SkipWithError("no SDL video driver");
        return;
    }
    platform.SetPaced(false);
    platform.SetAlwaysDraw(true);
    board.App().SetPlatform(&platform);
    board.Scene().OpenPopup("Popups/InGameSettingsPopup");
    board.App().RunFor(1.0);  // the popup is open and every texture is painted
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
BENCHMARK(BM_DesktopFrameFullLevelWithPopup)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
