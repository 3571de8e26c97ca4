#pragma once
#include "puzzle/level/BoosterType.h"
#include "puzzle/level/TileScoreOverride.h"

namespace puzzle {

// The score of a destroyed booster of `type`.
class BoosterScore : public TileScoreOverride {
  public:
    BoosterType type = BoosterType::HorizontalBomb;
    std::string_view TypeName() const override { return EnumName(type); }
};

}  // namespace puzzle
