#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace engine {

// Options of one app run.
struct AppOptions {
    std::string dataDir;    // settings store and files; empty: store in memory
    std::string resources;  // empty: the shipped resources
    bool seeded = false;
    uint64_t seed = 0;
};

// One running app on this thread: the world, tasks, tweens, settings store, clock and random
// generator, and the frame loop that drives them on a fixed step of 1/60 s:
// input → behaviours' Update → due tasks → tweens → end of frame (destroys, scene loads) →
// store save → drawing → clearing of the input edges. Without a platform it is headless and
// runs on virtual time as fast as the CPU allows.
class App {
  public:
    explicit App(const AppOptions& options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    static App* Current();

    void SetPlatform(Platform* platform) { platform_ = platform; }
    Platform* GetPlatform() const { return platform_; }
    // One frame. False once the platform asked to quit.
    bool Step();
    // Frames for `seconds` of game time.
    void RunFor(double seconds);
    // Quit as the platform would: quit handlers run, the store is saved.
    void Quit();
    void Pause(bool paused);
    bool QuitRequested() const { return quit_; }
    const AppOptions& Options() const { return options_; }
    // Hooks run at the end of every frame (after the save), e.g. a driver's observers.
    void AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }

  private:
    AppOptions options_;
    Scheduler scheduler_;
    Tweens tweens_;
    World world_;
    Platform* platform_ = nullptr;
    std::vector<std::function<void()>> frameHooks_;
    bool quit_ = false;
    bool quitHandled_ = false;
};

}  // namespace engine
