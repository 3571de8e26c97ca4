#pragma once
#include <array>
#include <cstdint>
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
        std::array<bool, 6> colour{};
        bool ice = false;
        bool stones = false;
        bool balls = false;
        bool collectables = false;
    };
    static Needs Read(const puzzle::Level& level, const puzzle::GameState& state);
    // What the board shows of this choice, read once for all its moves.
    void Survey(const BoardView& board, const Needs& needs);
    // Fills cleared_ with the cells a booster move hits.
    void BoosterCells(const BoardView& board, const Move& move);
    int Value(const BoardView& board, const Needs& needs, const Move& move);
    // Counts a wanted obstacle once per move.
    void CountObstacle(int cell, int& count);

    // The colour most common on the board (the first of equals): a colour bomb's guess.
    puzzle::BlockType commonColour_ = puzzle::BlockType::Block1;
    // Per column, the highest row holding a collectable, or the board's height.
    std::vector<int> topCollectable_;
    std::vector<int> cleared_;
    // Obstacles counted by the current move: cells stamped with its round.
    std::vector<uint32_t> counted_;
    uint32_t round_ = 0;
};

}  // namespace levels
