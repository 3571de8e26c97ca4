#pragma once
#include <vector>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/BoosterType.h"

namespace puzzle {
class BoardModel;
}  // namespace puzzle

namespace levels {

// One tap a bot can make: a group of two or more blocks of one colour (tapped at a member
// free of ice) or a booster free of ice.
struct Move {
    int cell = -1;
    bool booster = false;
    puzzle::BoosterType boosterType = puzzle::BoosterType::HorizontalBomb;
    std::vector<int> members;  // the group's cells; the booster's own cell
};

// What a bot sees of the board between moves.
class BoardView {
  public:
    enum class Kind { None, Color, Booster, Other };

    // Reads the board model (the game scene's is GameScene::Model()).
    explicit BoardView(const puzzle::BoardModel& model);

    int width = 0;
    int height = 0;
    std::vector<Kind> kinds;
    // The block type of Color and Other cells.
    std::vector<puzzle::BlockType> types;
    std::vector<bool> iced;
    std::vector<Move> moves;

    int X(int cell) const { return cell % width; }
    int Y(int cell) const { return cell / width; }
    bool Inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  private:
    void FindMoves(const std::vector<puzzle::BoosterType>& boosters);
};

}  // namespace levels
