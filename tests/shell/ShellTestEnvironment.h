#pragma once
#include <memory>
#include <string>

#include "engine/LocalClock.h"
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

  private:
    std::unique_ptr<TempResources> resources_;
};
