#include "engine/App.h"

#include <filesystem>

#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace engine {

namespace {
thread_local App* current = nullptr;
}

App::App(const AppOptions& options) : options_(options) {
    current = this;
    Time::Reset();
    // A pointer held in an earlier app of this thread (e.g. the previous simulated play) is
    // not this app's press.
    Input::Reset();
    if (options.seeded)
        Random::Seed(options.seed);
    else
        Random::SeedFromEntropy();
    if (!options.resources.empty())
        Resources::SetRoot(options.resources);
    if (options.dataDir.empty()) {
        Prefs::OpenInMemory();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        Prefs::Open((std::filesystem::path(options.dataDir) / "settings.db").string());
    }
}

App::~App() {
    Http::CancelAll();
    world_.Clear();
    scheduler_.StopAll();
    Prefs::Close();
    if (current == this)
        current = nullptr;
}

App* App::Current() {
    return current;
}

bool App::Step() {
    if (platform_ && !platform_->PollEvents())
        quit_ = true;
    Time::Advance();
    scheduler_.BeginFrame(Time::Now());
    world_.BeginFrame(Time::Now());
    LocalClock::Advance(Time::DeltaTime());
    MainThread::Drain();
    Http::Poll();
    world_.UpdateBehaviours();
    scheduler_.Tick(Time::Now());
    tweens_.Tick(Time::DeltaTime());
    world_.EndOfFrame(Time::Now());
    Prefs::Save();
    for (auto& hook : frameHooks_)
        hook();
    if (platform_)
        platform_->Render(world_);
    // The press and release edges last one frame: cleared after it rather than before the next,
    // so that input fed between frames (a driver, a test) reaches the next frame.
    Input::BeginFrame();
    if (quit_)
        Quit();
    return !quit_;
}

void App::RunFor(double seconds) {
    const auto frames = static_cast<long>(seconds * 60.0 + 0.5);
    for (long i = 0; i < frames && !quit_; ++i)
        Step();
}

void App::Quit() {
    quit_ = true;
    if (quitHandled_)
        return;
    quitHandled_ = true;
    world_.BroadcastQuit();
    Prefs::Save();
}

void App::Pause(bool paused) {
    world_.BroadcastPause(paused);
}

}  // namespace engine
