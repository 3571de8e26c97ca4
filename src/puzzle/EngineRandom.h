#pragma once
#include "engine/Random.h"
#include "puzzle/model/RandomSource.h"

namespace puzzle {

// The board model's draws from the app's global generator (seeded in tests and tools).
class EngineRandom : public RandomSource {
  public:
    int Range(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
};

}  // namespace puzzle
