/*
 * Runs the game in an SDL window, either from a script of driver commands or interactively until
 * the app stops. The window size and the script file are checked first; then the audio, window and
 * haptics objects are created in one block, and the chosen run works with the window by reference.
 * Both runs end with the screenshot, the frame times and the release of the platform. The status
 * is 2 when a setup step here fails and 1 when the screenshot does.
 */
#include "app/WindowMode.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>

#include "Vantro/Scripts/VTSDK/SimulatedAdvertView.h"
#include "Vantro/Scripts/VTSDK/SimulatedAgreementView.h"
#include "Vantro/Scripts/VTSDK/SimulatedPlacementsView.h"
#include "Vantro/Scripts/VTSDK/SimulatedWeChatLoginView.h"
#include "app/AppSetup.h"
#include "app/EmbeddedRewardServer.h"
#include "app/GameStart.h"
#include "app/InstallServices.h"
#include "app/ScriptDriver.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlHaptics.h"
#include "desktop/SdlPlatform.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Browser.h"
#include "engine/Haptics.h"
#include "engine/World.h"
#include "shell/SimulatedStoreView.h"
#include "shell/TapstackManager.h"
#include "shell/VTFpsManager.h"

using shell::SimulatedStoreView;
using shell::TapstackManager;
using shell::VTFpsManager;
using vantro::SimulatedAdvertView;
using vantro::SimulatedAgreementView;
using vantro::SimulatedPlacementsView;
using vantro::SimulatedWeChatLoginView;

namespace app {

namespace {

struct WindowSize {
    int width = 450, height = 800;
};

// Takes the whole text or nothing: "450x800" passes, "450x800 " does not. Two to five digits keep
// std::stoi in range, but still admit "80x800", which the limits below refuse for its width.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    static const std::regex pattern(R"(([0-9]{2,5})x([0-9]{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern))
        return std::nullopt;
    WindowSize s{std::stoi(m[1]), std::stoi(m[2])};
    if (s.width < 90 || s.height < 160 || s.width > 8192 || s.height > 8192)
        return std::nullopt;
    return s;
}

// Installs the audio output for the run and takes it out again before it goes away.
class AudioInstall {
  public:
    explicit AudioInstall(desktop::SdlAudio& audio) { engine::Audio::SetBackend(&audio); }
    ~AudioInstall() { engine::Audio::SetBackend(nullptr); }
    AudioInstall(const AudioInstall&) = delete;
    AudioInstall& operator=(const AudioInstall&) = delete;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "tapstack: %s\n", message.c_str());
    return 2;
}

// The frame-rate overlay of --fps measures the window's real frames, not game time.
void AddFpsOverlay(const CommandLine& cl) {
    if (!cl.Has("fps"))
        return;
    // The closure keeps the time of its previous call, hence mutable; its first result is the time
    // since the overlay was created.
    VTFpsManager::Create([last = std::chrono::steady_clock::now()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<float> frame = now - last;
        last = now;
        return frame.count();
    });
}

// The window's pictures of what the simulated SDK shows over the game.
void AddSimulatedSdkViews() {
    engine::World::Get().Create("SimulatedAdvert")->AddComponent<SimulatedAdvertView>();
    engine::World::Get().Create("SimulatedPlacements")->AddComponent<SimulatedPlacementsView>();
    engine::World::Get().Create("SimulatedWeChatLogin")->AddComponent<SimulatedWeChatLoginView>();
    engine::World::Get().Create("SimulatedAgreement")->AddComponent<SimulatedAgreementView>();
    engine::World::Get().Create("SimulatedStore")->AddComponent<SimulatedStoreView>();
}

// With --frame-times, the window's frames are timed and the longest one after the first
// (which builds the first scene) is printed at the end: a hitch shows as a frame over 33 ms.
void StartFrameTimes(const CommandLine& cl, desktop::SdlPlatform& platform) {
    if (cl.Has("frame-times"))
        platform.RecordFrameTimes();
}

// Leaves frame 0 out of the longest, the hitches and the median. Wall times of 120, 16, 40 and 17
// ms give index 2 as the longest, printed as frame 3, and one hitch.
void PrintFrameTimes(const CommandLine& cl, const desktop::SdlPlatform& platform) {
    if (!cl.Has("frame-times"))
        return;
    const auto& times = platform.FrameTimes();
    size_t longest = times.size() > 1 ? 1 : 0;
    std::vector<double> cpu;
    long hitches = 0;
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i].wallMs > times[longest].wallMs)
            longest = i;
        hitches += times[i].wallMs > 33.0 ? 1 : 0;
        cpu.push_back(times[i].cpuMs);
    }
    // Sorted for the median, which is the element at size / 2: the upper of the two middle ones
    // when the count is even.
    std::sort(cpu.begin(), cpu.end());
    std::fprintf(stderr,
                 "frame times: %zu frames; first %.1f ms; longest after it %.1f ms (frame %zu, "
                 "%.1f ms of processor); median %.2f ms of processor; %ld over 33 ms\n",
                 times.size(), times.empty() ? 0.0 : times[0].wallMs,
                 times.size() > 1 ? times[longest].wallMs : 0.0, longest + 1,
                 times.size() > 1 ? times[longest].cpuMs : 0.0,
                 cpu.empty() ? 0.0 : cpu[cpu.size() / 2], hitches);
}

// No path means nothing to do and counts as success, so a run without --screenshot keeps status 0.
bool TakeScreenshot(desktop::SdlPlatform& platform, const std::optional<std::string>& path) {
    if (!path)
        return true;
    return platform.Screenshot(engine::World::Get(), *path);
}

int RunScripted(const CommandLine& cl, desktop::SdlPlatform& platform, std::istream& script,
                const std::optional<std::string>& screenshot) {
    ScriptDriver driver(cl);
    AddSimulatedSdkViews();
    AddFpsOverlay(cl);
    driver.App().SetPlatform(&platform);
    platform.SetPaced(false);
    StartFrameTimes(cl, platform);
    int status = 0;
    for (std::string line; std::getline(script, line) && !driver.App().QuitRequested();) {
        ScriptDriver::Json result = driver.Execute(line);
        if (result.is_null())
            continue;
        // Bytes that are not valid UTF-8 are replaced instead of making dump throw, and std::endl
        // flushes so that a program reading the output sees each reply at once.
        std::cout << result.dump(-1, ' ', false, ScriptDriver::Json::error_handler_t::replace)
                  << std::endl;
        // A prefix test: a line that starts with quit and gave a result ends the script, after its
        // reply is printed.
        if (line.rfind("quit", 0) == 0)
            break;
    }
    // Taken before Quit and while the platform is still attached. A failure changes the status,
    // but the frame times are still printed.
    if (!TakeScreenshot(platform, screenshot))
        status = 1;
    PrintFrameTimes(cl, platform);
    driver.App().Quit();
    driver.App().SetPlatform(nullptr);
    return status;
}

// The steps build on each other: the options create the app, the app supplies the data directory
// for the SDK and the reward server, and the platform is attached shortly before the game starts.
// The setup helpers that return text use an empty string for success.
int RunInteractive(const CommandLine& cl, desktop::SdlPlatform& platform,
                   const std::optional<std::string>& screenshot) {
    RegisterGameContent();
    AppSetupResult setup = ReadAppOptions(cl);
    if (!setup.error.empty())
        return Fail(setup.error);
    engine::App app(setup.options);
    InstallServices(GameParts::Whole);
    if (!ApplyClockOption(cl))
        return Fail("bad --now");
    if (std::string error = InstallSdkOption(cl, app.Options().dataDir); !error.empty())
        return Fail(error);
    if (std::string error = InstallStoreOption(cl); !error.empty())
        return Fail(error);
    if (std::string error =
            EmbeddedRewardServer::ApplyServerOption(cl, app.Options().dataDir, true);
        !error.empty())
        return Fail(error);
    EmbeddedRewardServer::FollowGameClock(app);
    if (std::string error = ApplyLanguageOption(cl); !error.empty())
        return Fail(error);
    app.SetPlatform(&platform);
    StartFrameTimes(cl, platform);
    // Pages open in the system browser; SDL passes the address on as one argument.
    engine::Browser::SetOpener(
        [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    if (!StartGame()) {
        app.SetPlatform(nullptr);
        return Fail(TapstackManager::startError.empty() ? "the game did not start"
                                                        : TapstackManager::startError);
    }
    AddSimulatedSdkViews();
    AddFpsOverlay(cl);
    while (app.Step()) {
    }
    int status = TakeScreenshot(platform, screenshot) ? 0 : 1;
    PrintFrameTimes(cl, platform);
    engine::Browser::SetOpener(nullptr);
    app.SetPlatform(nullptr);
    EmbeddedRewardServer::Stop();
    return status;
}

}  // namespace

int RunWindowMode(const CommandLine& cl) {
    if (!cl.Error().empty())
        return Fail(cl.Error());
    WindowSize size;
    if (auto text = cl.Get("window")) {
        auto parsed = ParseWindowSize(*text);
        if (!parsed)
            return Fail("--window needs WIDTHxHEIGHT (at least 90x160), got \"" + *text + "\"");
        size = *parsed;
    }
    // Declared out here so that the stream is still open when RunScripted reads it; an unreadable
    // script fails before a window appears.
    std::ifstream scriptFile;
    auto scriptPath = cl.Get("script");
    if (scriptPath) {
        scriptFile.open(*scriptPath);
        if (!scriptFile)
            return Fail("cannot read the script \"" + *scriptPath + "\"");
    }
    const auto screenshot = cl.Get("screenshot");

    // The block ends the audio, window and haptics objects before SDL_Quit shuts down the library
    // they use.
    int status;
    {
        desktop::SdlAudio audio;
        // Declared after audio, so it is destroyed first and clears the backend while the audio
        // object still exists.
        AudioInstall install(audio);
        desktop::SdlPlatform platform(size.width, size.height);
        if (!platform.Ok())
            return Fail("cannot open the window");
        // The desktop stands in for a phone's haptics when it has no rumble device.
        desktop::SdlHaptics haptics(true);
        engine::Haptics::SetBackend(&haptics);
        status = scriptPath ? RunScripted(cl, platform, scriptFile, screenshot)
                            : RunInteractive(cl, platform, screenshot);
        // Cleared while haptics is still alive, as the backend was given the address of a local
        // object.
        engine::Haptics::SetBackend(nullptr);
    }
    SDL_Quit();
    return status;
}

}  // namespace app
