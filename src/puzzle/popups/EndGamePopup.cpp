/*
 * Fills the end popup in one pass from the scene: the texts first, then the reward, then one goal
 * element for each collect goal under `goalGroup`. Show also stores the scene pointer that the
 * replay button uses, so it has to run before that button can restart the level. The virtual Won()
 * selects the reward branch, which lets the derived popups share this code.
 */
#include "puzzle/popups/EndGamePopup.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/StoredCount.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "puzzle/hud/GoalUiElement.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/GameState.h"

namespace puzzle {

namespace {

// On the end popups the tick or cross sits on the icon's top corner, clear of the count under
// the icon.
const engine::Vec3 kMarkOnIcon{32, 40, 0};

// How many of the goal's blocks or blockers the level collected.
int32_t Collected(const Goal& goal, const GameState& state) {
    if (const auto* block = dynamic_cast<const CollectBlockGoal*>(&goal))
        return state.CollectedBlocks(block->blockType);
    if (const auto* blocker = dynamic_cast<const CollectBlockerGoal*>(&goal))
        return state.CollectedBlockers(blocker->blockerType);
    // Other goal kinds have no collected count; Show filters them out before they get here.
    return 0;
}

// The goal's icon with "collected/amount" under it and its tick or cross on the icon.
void ShowResult(GoalUiElement& element, const Goal& goal, const GameState& state) {
    element.SetCompletedTick(goal.IsComplete(state));
    for (engine::GameObject* mark : {element.tickImage, element.crossImage})
        if (mark)
            mark->localPosition = kMarkOnIcon;
    if (!element.amountText)
        return;
    // The amount comes from the element, not from the goal; Show calls Fill on the element before
    // this.
    element.amountText->text =
        EndGamePopup::CountText(Collected(goal, state), element.targetAmount);
    element.amountText->gameObject->SetActive(true);
}

}  // namespace

// A surplus is cut to the goal: 14 collected of 12 reads "12/12". The clamp needs `amount` to be
// at least 0.
std::string EndGamePopup::CountText(int32_t collected, int32_t amount) {
    return std::to_string(std::clamp(collected, 0, amount)) + "/" + std::to_string(amount);
}

void EndGamePopup::Show(GameScene& scene) {
    gameScene = &scene;
    if (levelText)
        levelText->text = engine::Texts::Format("level.title", {std::to_string(scene.level.id)});
    if (scoreText)
        scoreText->text = std::to_string(scene.gameState.score);
    ShowReward(scene);
    // Without a container or a template only the goals are left out; the texts and the reward are
    // already set.
    if (!goalGroup || !scene.goalUiElementTemplate)
        return;
    // Gathered before anything is built, because RowX needs the number of shown goals to place
    // each one. The pointers are borrowed from the level and used only during this call.
    std::vector<const Goal*> collectGoals;
    for (const auto& goal : scene.level.goals)
        if (dynamic_cast<const CollectBlockGoal*>(goal.get()) ||
            dynamic_cast<const CollectBlockerGoal*>(goal.get()))
            collectGoals.push_back(goal.get());
    for (size_t i = 0; i < collectGoals.size(); ++i) {
        const Goal* goal = collectGoals[i];
        engine::GameObject* obj =
            engine::World::Get().Adopt(scene.goalUiElementTemplate(), goalGroup);
        obj->localPosition = {GoalUiElement::RowX(i, collectGoals.size()), 0, 0};
        if (auto* element = obj->GetComponent<GoalUiElement>()) {
            element->Fill(*goal);
            ShowResult(*element, *goal, scene.gameState);
        }
    }
}

void EndGamePopup::ShowReward(const GameScene& scene) {
    // Both conditions count: a lost level shows the wins still needed even while
    // `lastAwardedBooster` holds a value.
    const bool gift = Won() && scene.lastAwardedBooster.has_value();
    if (rewardIcon)
        rewardIcon->sprite =
            gift ? std::string(EnumName(*scene.lastAwardedBooster)) : std::string(kGiftSprite);
    if (!rewardText)
        return;
    if (gift) {
        rewardText->text = engine::Texts::Get("reward.booster");
        return;
    }
    // The wins counted so far: a won level is among them, a lost one still ahead.
    const int wins = engine::ReadStoredCount("vantro_successNumber");
    // With 3 wins per booster, 4 wins leave 3 - 4 % 3 = 2 to go. After 3 or 6 wins the remainder
    // is 0 and the text says 3, not 0.
    rewardText->text = engine::Texts::Format(
        "reward.next", {std::to_string(kWinsPerBooster - wins % kWinsPerBooster)});
}

void EndGamePopup::OnReplayButtonPressed() {
    if (gameScene)
        gameScene->ResetLevelData();
    Close();
}

}  // namespace puzzle
