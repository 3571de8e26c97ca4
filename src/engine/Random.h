#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The global random generator of the running app (one per thread, so that simulations can run
// in parallel). Unseeded in play, seeded by tests and tools for repeatable runs.
class Random {
  public:
    // Seeds this thread's generator.
    static void Seed(uint64_t seed);
    // Seeds from the machine's entropy source.
    static void SeedFromEntropy();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    static float Value();

  private:
    static std::mt19937_64& Generator();
};

}  // namespace engine
