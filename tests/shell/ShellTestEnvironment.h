#pragma once
#include <memory>
#include <string>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/LocalClock.h"
#include "engine/World.h"
#include "puzzle/level/TempResources.h"

// What the shell's tests share: a resources folder of their own holding the shipped levels and
// a known configuration (5 lives, a life every 1200 s, refill for 100, 300 coins at first
// start), the game's content registered, and the clock fixed at kStart.
class ShellTestEnvironment {
  public:
    static constexpr int kMaxLives = 5;
    static constexpr int kTimeToNextLife = 1200;
    static constexpr int kRefillCost = 100;
    static constexpr int kInitialCoins = 300;
    static const engine::DateTime kStart;

    ShellTestEnvironment();
    ~ShellTestEnvironment();
    ShellTestEnvironment(const ShellTestEnvironment&) = delete;
    ShellTestEnvironment& operator=(const ShellTestEnvironment&) = delete;

    const TempResources& Resources() const { return *resources_; }

    // Starts the app as the window does and runs until the fade into the level is over.
    static void Launch(engine::App& app);
    // Loads a scene at once, runs one frame (its Start) and returns its scene object.
    template <typename T>
    static T* Load(engine::App& app, const std::string& scene) {
        engine::World::Get().LoadSceneNow(scene);
        app.Step();
        return engine::World::Get().FindByName(scene)->GetComponent<T>();
    }

  private:
    std::unique_ptr<TempResources> resources_;
};
