/*
 * Plays one effect and one sound at the bomb's cell, whatever the combo. `idx` counts row by row:
 * on a board 9 wide, 21 is x = 3, y = 2.
 */
#include "puzzle/tiles/ColorBomb.h"

#include "puzzle/GamePools.h"
#include "puzzle/tiles/TileBoard.h"
#include "ui/UiServices.h"

using ui::UiServices;

namespace puzzle {

void ColorBomb::ShowFx(GamePools& gamePools, const TileBoard& board, int idx,
                       BoosterCombo /*combo*/) {
    const engine::Vec2 at = board.CellPosition(idx % board.BoardWidth(), idx / board.BoardWidth());
    GamePools::PlayEffectAt(gamePools.colorBombParticlesPool, {at.x, at.y, 0});
    UiServices::Get().playSound("ColorBomb");
}

}  // namespace puzzle
