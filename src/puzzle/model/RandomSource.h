#pragma once

namespace puzzle {

// The draws of the board's rules: a uniform integer in [minInclusive, maxExclusive).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace puzzle
