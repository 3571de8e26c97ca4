#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace puzzle {

// A score that replaces the default tile score for one type of tile (BlockScore, BlockerScore,
// BoosterScore).
class TileScoreOverride {
  public:
    virtual ~TileScoreOverride() = default;
    int32_t score = 0;
    // The name of the overridden type, e.g. "Block1".
    virtual std::string_view TypeName() const = 0;
    // "Block1: 20".
    std::string ToString() const;
};

}  // namespace puzzle
