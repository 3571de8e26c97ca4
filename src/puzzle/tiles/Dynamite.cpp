/*
 * Plays one effect and one sound at the dynamite's cell, whatever the combo. `idx` counts row by
 * row: on a board 8 wide, 13 is x = 5, y = 1.
 */
#include "puzzle/tiles/Dynamite.h"

#include "puzzle/GamePools.h"
#include "puzzle/tiles/TileBoard.h"
#include "ui/UiServices.h"

using ui::UiServices;

namespace puzzle {

void Dynamite::ShowFx(GamePools& gamePools, const TileBoard& board, int idx,
                      BoosterCombo /*combo*/) {
    const engine::Vec2 at = board.CellPosition(idx % board.BoardWidth(), idx / board.BoardWidth());
    GamePools::PlayEffectAt(gamePools.dynamiteParticlesPool, {at.x, at.y, 0});
    UiServices::Get().playSound("Dynamite");
}

}  // namespace puzzle
