#pragma once
#include <vector>

#include "levels/Bot.h"

namespace levels {

// Plays toward the level's goals: it weighs each move by the goal cells it clears (blocks of
// a goal colour, ice, stones and balls next to a group, cells below a collectable) and sets
// off boosters where they hit most goal cells.
class GoalBot : public Bot {
  public:
    size_t Choose(const BoardView& board, const puzzle::Level& level,
                  const puzzle::GameState& state, std::mt19937_64& random) override;

  private:
    // What is still needed, read from the level's goals and the counts.
    struct Needs {
        std::vector<bool> colour = std::vector<bool>(6, false);
        bool ice = false;
        bool stones = false;
        bool balls = false;
        bool collectables = false;
    };
    static Needs Read(const puzzle::Level& level, const puzzle::GameState& state);
    static std::vector<int> BoosterCells(const BoardView& board, const Move& move);
    static int Value(const BoardView& board, const Needs& needs, const Move& move);
};

}  // namespace levels
