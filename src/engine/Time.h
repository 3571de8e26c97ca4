#pragma once
#include <cstdint>

namespace engine {

// Game time of this thread's frame loop: a fixed step of 1/60 s per frame.
class Time {
  public:
    static constexpr float kStep = 1.0f / 60.0f;
    static float DeltaTime();
    static double Now();
    static uint64_t FrameCount();
    // Frame loop side.
    static void Advance();
    static void Reset();
};

}  // namespace engine
