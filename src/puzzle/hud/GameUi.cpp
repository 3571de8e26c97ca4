/*
 * Fills the goal area of the HUD from a level's goals. Collect goals become elements in the GoalUi
 * group, while a score goal only switches the headline and sets its amount. The widgets are
 * optional pointers, and a part whose pointer is null is skipped.
 */
#include "puzzle/hud/GameUi.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "puzzle/hud/GoalUi.h"
#include "puzzle/hud/GoalUiElement.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/ReachScoreGoal.h"

namespace puzzle {

void GameUi::SetGoals(const std::vector<std::unique_ptr<Goal>>& goals,
                      const engine::Templates::Builder& goalElementTemplate) {
    // Clears the previous goals, so the method can be called again for another level.
    if (goalUi && goalUi->group)
        for (const auto& child : goalUi->group->Children())
            engine::World::Get().Destroy(child.get());
    const ReachScoreGoal* scoreGoal = nullptr;
    for (const auto& goal : goals) {
        if (const auto* reach = dynamic_cast<const ReachScoreGoal*>(goal.get())) {
            // With several score goals the first one gives the headline its amount.
            if (!scoreGoal)
                scoreGoal = reach;
            continue;
        }
        const bool collect = dynamic_cast<const CollectBlockGoal*>(goal.get()) ||
                             dynamic_cast<const CollectBlockerGoal*>(goal.get());
        if (!collect || !goalElementTemplate || !goalUi || !goalUi->group)
            continue;
        // The template yields a detached object; Adopt hangs it under the group before it is
        // filled.
        engine::GameObject* obj = engine::World::Get().Adopt(goalElementTemplate(), goalUi->group);
        if (auto* element = obj->GetComponent<GoalUiElement>())
            element->Fill(*goal);
    }
    if (goalUi) {
        // Placing waits until all elements exist, because RowX needs their total. Elements()
        // leaves out children marked for destruction, so old ones do not widen the row.
        const auto elements = goalUi->Elements();
        for (size_t i = 0; i < elements.size(); ++i)
            elements[i]->gameObject->localPosition = {GoalUiElement::RowX(i, elements.size()), 0,
                                                      0};
    }
    if (scoreGoal) {
        if (goalHeadline)
            goalHeadline->SetActive(false);
        if (scoreGoalHeadline)
            scoreGoalHeadline->SetActive(true);
        if (scoreGoalAmountText)
            scoreGoalAmountText->text = std::to_string(scoreGoal->score);
    } else {
        if (goalHeadline)
            goalHeadline->SetActive(true);
        if (scoreGoalHeadline)
            scoreGoalHeadline->SetActive(false);
    }
}

}  // namespace puzzle
