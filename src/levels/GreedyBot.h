#pragma once
#include "levels/Bot.h"

namespace levels {

// Sets off a booster when there is one, else taps the largest group.
class GreedyBot : public Bot {
  public:
    size_t Choose(const BoardView& board, const puzzle::Level& level,
                  const puzzle::GameState& state, std::mt19937_64& random) override;
};

}  // namespace levels
