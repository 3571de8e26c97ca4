#pragma once
#include <memory>
#include <random>
#include <string>

#include "levels/BoardView.h"

namespace puzzle {
class GameState;
class Level;
}  // namespace puzzle

namespace levels {

// A player of the simulator: picks one of the board's moves.
class Bot {
  public:
    virtual ~Bot() = default;
    // The index into board.moves of the move to make; board.moves is not empty.
    virtual size_t Choose(const BoardView& board, const puzzle::Level& level,
                          const puzzle::GameState& state, std::mt19937_64& random) = 0;
    // The bot of that name ("random", "greedy", "goal"), or null for an unknown name.
    static std::unique_ptr<Bot> Make(const std::string& name);
};

}  // namespace levels
