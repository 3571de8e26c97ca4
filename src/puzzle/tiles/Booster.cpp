#include "puzzle/tiles/Booster.h"

namespace puzzle {

void Booster::ShowFx(GamePools& /*gamePools*/, const TileBoard& /*board*/, int /*idx*/,
                     BoosterCombo /*combo*/) {}

}  // namespace puzzle
