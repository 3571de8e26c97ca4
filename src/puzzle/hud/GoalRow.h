#pragma once
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace puzzle {

class Goal;

// Shows goals as the player reads them: each collect goal as its block or blocker icon over
// its amount (the HUD's goal element), side by side and centred on the group, and a score goal
// as a line of text below them. Used where goals are listed before play (the goals popup, the
// level preview). The goals must outlive the elements (the elements keep their goal).
class GoalRow {
  public:
    static constexpr float kScoreLineDrop = 90;
    static void Build(engine::GameObject* group, const std::vector<std::unique_ptr<Goal>>& goals);
};

}  // namespace puzzle
