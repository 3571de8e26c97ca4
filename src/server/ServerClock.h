#pragma once
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/LocalClock.h"

namespace server {

// The reward server's local date and time, by which days begin and end. Three sources: the
// machine's clock; a fixed start (`--now`) that then runs on in real time; or a clock file
// holding "YYYY-MM-DDTHH:MM:SS", read again whenever it changes and run on from each reading,
// so that a test or a tester can move the server across midnight while it runs. Thread-safe.
class ServerClock {
  public:
    // The machine's local time.
    ServerClock() = default;
    // Starts at `at` and runs on in real time.
    explicit ServerClock(const engine::DateTime& at);
    // Follows the clock file; until it can be read, the machine's time.
    explicit ServerClock(const std::string& clockFile);

    engine::DateTime Now();
    // Local calendar seconds (engine::DateTime::ToSeconds) of Now().
    int64_t Seconds();
    // Jumps to `at` and stands still there (tests).
    void Hold(const engine::DateTime& at);

  private:
    using Steady = std::chrono::steady_clock;
    void ReadFile();

    std::mutex mutex_;
    bool fixed_ = false;
    bool runs_ = true;
    int64_t base_ = 0;
    Steady::time_point since_;
    std::string file_;
    int64_t fileStamp_ = -1;
};

}  // namespace server
