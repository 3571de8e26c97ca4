#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/BoosterType.h"
#include "puzzle/model/BoardModel.h"

namespace levels {

// One tap a bot can make: a group of two or more blocks of one colour (tapped at a member
// free of ice) or a booster free of ice. Its cells are BoardView::Members(move).
struct Move {
    int cell = -1;
    bool booster = false;
    puzzle::BoosterType boosterType = puzzle::BoosterType::HorizontalBomb;
    int first = 0;  // where its cells start in the view's member list
    int size = 0;   // the group's cells; 1, the booster's own cell
};

// What a bot sees of the board between moves: the model's cells and the moves on them. One
// view can be read again after every move; its lists keep their storage, so a simulated play
// allocates nothing per move.
class BoardView {
  public:
    enum class Kind { None, Color, Booster, Other };

    BoardView() = default;
    // Reads the board model (the game scene's is GameScene::Model()).
    explicit BoardView(const puzzle::BoardModel& model) { Read(model); }
    // Finds the moves of `model`, which must outlive the view's use.
    void Read(const puzzle::BoardModel& model);

    int width = 0;
    int height = 0;
    std::vector<Move> moves;

    int Cells() const { return width * height; }
    int X(int cell) const { return cell % width; }
    int Y(int cell) const { return cell / width; }
    bool Inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    Kind KindOf(int cell) const {
        const puzzle::BoardTile& tile = model_->At(cell);
        return tile.IsBooster() ? Kind::Booster
               : tile.IsColor() ? Kind::Color
               : tile.IsBlock() ? Kind::Other
                                : Kind::None;
    }
    // The block type of Color and Other cells.
    puzzle::BlockType TypeOf(int cell) const { return model_->At(cell).block; }
    bool Iced(int cell) const { return model_->Iced(cell); }
    // The cells of a move, in the order the group was walked from its first cell.
    std::span<const int> Members(const Move& move) const {
        return {members_.data() + move.first, static_cast<size_t>(move.size)};
    }

  private:
    const puzzle::BoardModel* model_ = nullptr;
    // The moves' cells, one after the other; room for every cell of the board.
    std::vector<int> members_;
    // Scratch of the group walk, sized to the board: each cell's colour (-1: it joins no
    // group), the walk's stack, and the cells reached in this read (stamped with round_).
    std::vector<int> colour_;
    std::vector<int> stack_;
    std::vector<uint32_t> seen_;
    uint32_t round_ = 0;
};

}  // namespace levels
