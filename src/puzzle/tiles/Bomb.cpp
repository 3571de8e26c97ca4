/*
 * Turns a bomb's cell and combo into line effects: one line through the cell, plus two parallel
 * neighbours for a matching combo or one crossing line for a non-matching one. The sound plays
 * once, however many lines are shown.
 */
#include "puzzle/tiles/Bomb.h"

#include "puzzle/GamePools.h"
#include "puzzle/tiles/TileBoard.h"
#include "ui/UiServices.h"

using ui::UiServices;

namespace puzzle {

void Bomb::ShowFx(GamePools& gamePools, const TileBoard& board, int idx, BoosterCombo combo) {
    // Cells are numbered row by row: on a board 9 wide, `idx` 21 is x = 3, y = 2.
    const int x = idx % board.BoardWidth();
    const int y = idx / board.BoardWidth();
    LineFx(gamePools, board, x, y, direction);
    if (combo == BoosterCombo::Matching) {
        if (direction == Direction::Horizontal) {
            LineFx(gamePools, board, x, y - 1, direction);
            LineFx(gamePools, board, x, y + 1, direction);
        } else {
            LineFx(gamePools, board, x - 1, y, direction);
            LineFx(gamePools, board, x + 1, y, direction);
        }
    } else if (combo == BoosterCombo::NonMatching) {
        LineFx(gamePools, board, x, y,
               direction == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal);
    }
    UiServices::Get().playSound("Bomb");
}

void Bomb::LineFx(GamePools& gamePools, const TileBoard& board, int x, int y,
                  Direction fxDirection) {
    // ShowFx passes neighbour lines unchecked, so a bomb in row 0 asks for row -1. The test must
    // precede CellPosition, which accepts only cells on the board.
    if (x < 0 || x >= board.BoardWidth() || y < 0 || y >= board.BoardHeight())
        return;
    const engine::Vec2 at = board.CellPosition(x, y);
    GamePools::PlayEffectAt(gamePools.GetBoosterParticlesPool(fxDirection == Direction::Horizontal
                                                                  ? BoosterType::HorizontalBomb
                                                                  : BoosterType::VerticalBomb),
                            {at.x, at.y, 0});
}

}  // namespace puzzle
