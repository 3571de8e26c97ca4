/*
 * Finds the goal elements under the group afresh on each call and passes them the game state, so
 * there is no list to keep in step.
 */
#include "puzzle/hud/GoalUi.h"

#include "engine/GameObject.h"
#include "puzzle/hud/GoalUiElement.h"

namespace puzzle {

std::vector<GoalUiElement*> GoalUi::Elements() const {
    std::vector<GoalUiElement*> elements;
    // Without a group the result is empty and UpdateGoals does nothing.
    if (group)
        for (const auto& child : group->Children())
            if (!child->MarkedForDestroy())
                if (auto* e = child->GetComponent<GoalUiElement>())
                    elements.push_back(e);
    return elements;
}

void GoalUi::UpdateGoals(const GameState& state) {
    for (GoalUiElement* e : Elements())
        e->UpdateGoal(state);
}

}  // namespace puzzle
