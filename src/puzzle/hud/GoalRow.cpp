/*
 * Shows a level's goals inside a given group: collect goals as a row of elements, a score goal as
 * a line of text. Build sorts the goals before it creates anything, because an element's place in
 * the row depends on how many there are.
 */
#include "puzzle/hud/GoalRow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "puzzle/BoardTemplates.h"
#include "puzzle/hud/GoalUiElement.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/ReachScoreGoal.h"
#include "ui/UiFactory.h"

using ui::UiFactory;

namespace puzzle {

void GoalRow::Build(engine::GameObject* group, const std::vector<std::unique_ptr<Goal>>& goals) {
    if (!group)
        return;
    std::vector<const Goal*> collect;
    const ReachScoreGoal* score = nullptr;
    // Goals of other kinds are left out, and of several score goals the last one counts.
    for (const auto& goal : goals) {
        if (dynamic_cast<const CollectBlockGoal*>(goal.get()) ||
            dynamic_cast<const CollectBlockerGoal*>(goal.get()))
            collect.push_back(goal.get());
        else if (const auto* s = dynamic_cast<const ReachScoreGoal*>(goal.get()))
            score = s;
    }
    for (size_t i = 0; i < collect.size(); ++i) {
        engine::GameObject* obj =
            engine::World::Get().Adopt(BoardTemplates::BuildGoalUiElement(), group);
        obj->name = "Goal" + std::to_string(i + 1);
        obj->localPosition = {GoalUiElement::RowX(i, collect.size()), 0, 0};
        obj->GetComponent<GoalUiElement>()->Fill(*collect[i]);
    }
    // The line sits at the group's centre when it is alone and drops by kScoreLineDrop to clear a
    // row above it.
    if (score)
        UiFactory::Label(group, "ScoreGoal",
                         engine::Texts::Format("goals.score", {std::to_string(score->score)}),
                         {500, 50}, {0, collect.empty() ? 0.f : -kScoreLineDrop}, 34);
}

}  // namespace puzzle
