#include "puzzle/popups/EndGamePopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "puzzle/hud/GoalUiElement.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"

namespace puzzle {

namespace {
constexpr float kGoalSpacing = 110;
}

void EndGamePopup::Show(GameScene& scene) {
    gameScene = &scene;
    if (levelText)
        levelText->text = "Level " + std::to_string(scene.level.id);
    if (scoreText)
        scoreText->text = std::to_string(scene.gameState.score);
    if (!goalGroup || !scene.goalUiElementTemplate)
        return;
    std::vector<const Goal*> collectGoals;
    for (const auto& goal : scene.level.goals)
        if (dynamic_cast<const CollectBlockGoal*>(goal.get()) ||
            dynamic_cast<const CollectBlockerGoal*>(goal.get()))
            collectGoals.push_back(goal.get());
    float x = -kGoalSpacing * static_cast<float>(collectGoals.size() - 1) / 2;
    for (const Goal* goal : collectGoals) {
        engine::GameObject* obj =
            engine::World::Get().Adopt(scene.goalUiElementTemplate(), goalGroup);
        obj->localPosition = {x, 0, 0};
        x += kGoalSpacing;
        if (auto* element = obj->GetComponent<GoalUiElement>()) {
            element->Fill(*goal);
            element->SetCompletedTick(goal->IsComplete(scene.gameState));
        }
    }
}

void EndGamePopup::OnReplayButtonPressed() {
    if (gameScene)
        gameScene->ResetLevelData();
    Close();
}

}  // namespace puzzle
