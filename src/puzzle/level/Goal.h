#pragma once
#include <string>

namespace puzzle {

class GameState;

// One goal of a level; all goals must be complete to win.
class Goal {
  public:
    virtual ~Goal() = default;
    virtual bool IsComplete(const GameState& state) const = 0;
    // Text for tools and logs, e.g. "Reach 1000 points".
    virtual std::string ToString() const = 0;
};

}  // namespace puzzle
