#pragma once
#include <array>
#include <cstdint>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/BlockerType.h"
#include "puzzle/level/BoosterType.h"

namespace puzzle {

class GameConfiguration;

// The score of every destroyed tile and blocker type, looked up once from a configuration's
// overrides so that a destruction costs an array read.
class ScoreTable {
  public:
    ScoreTable() = default;
    explicit ScoreTable(const GameConfiguration& config);

    int32_t Of(BlockType type) const { return blocks_[static_cast<size_t>(type)]; }
    int32_t Of(BoosterType type) const { return boosters_[static_cast<size_t>(type)]; }
    int32_t Of(BlockerType type) const { return blockers_[static_cast<size_t>(type)]; }

  private:
    std::array<int32_t, EnumInfo<BlockType>::names.size()> blocks_{};
    std::array<int32_t, EnumInfo<BoosterType>::names.size()> boosters_{};
    std::array<int32_t, EnumInfo<BlockerType>::names.size()> blockers_{};
};

}  // namespace puzzle
