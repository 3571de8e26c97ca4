#pragma once
#include "levels/Bot.h"

namespace levels {

// Taps any group or booster, each as likely as the others.
class RandomBot : public Bot {
  public:
    size_t Choose(const BoardView& board, const puzzle::Level& level,
                  const puzzle::GameState& state, std::mt19937_64& random) override;
};

}  // namespace levels
