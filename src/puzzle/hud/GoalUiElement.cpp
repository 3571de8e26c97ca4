/*
 * Shows one collect goal and follows its progress. Fill binds the element to a goal and must run
 * before UpdateGoal, which compares the state's count with the last one shown. A change refreshes
 * the remaining amount, and reaching the target switches to the tick through SetCompletedTick. The
 * goal is kept as a plain pointer, so it must outlive the element's use of it.
 */
#include "puzzle/hud/GoalUiElement.h"

#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "puzzle/PuzzleServices.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/GameState.h"
#include "ui/UiServices.h"

using ui::UiServices;

namespace puzzle {

float GoalUiElement::RowX(size_t index, size_t count) {
    // Offsets are symmetric around 0: three elements get -110, 0 and 110, two get -55 and 55.
    return kRowSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

namespace {

void Trigger(engine::GameObject* obj, const std::string& trigger) {
    if (!obj)
        return;
    if (auto* animator = obj->GetComponent<engine::Animator>())
        animator->SetTrigger(trigger);
}

void RunCashGoalHook(GoalUiElement& element, bool completed) {
    PuzzleServices& services = PuzzleServices::Get();
    if (services.cashRewardsOn())
        services.goalChanged(element, completed);
}

}  // namespace

void GoalUiElement::Fill(const Goal& goal) {
    currentGoal = &goal;
    currentAmount = 0;
    std::string typeName;
    if (const auto* block = dynamic_cast<const CollectBlockGoal*>(&goal)) {
        typeName = std::string(EnumName(block->blockType));
        targetAmount = block->amount;
    } else if (const auto* blocker = dynamic_cast<const CollectBlockerGoal*>(&goal)) {
        typeName = std::string(EnumName(blocker->blockerType));
        targetAmount = blocker->amount;
    }
    if (image)
        image->sprite = "Game/" + typeName;
    if (amountText)
        amountText->text = std::to_string(targetAmount);
}

int32_t GoalUiElement::CountIn(const GameState& state) const {
    if (const auto* block = dynamic_cast<const CollectBlockGoal*>(currentGoal))
        return state.CollectedBlocks(block->blockType);
    if (const auto* blocker = dynamic_cast<const CollectBlockerGoal*>(currentGoal))
        return state.CollectedBlockers(blocker->blockerType);
    return 0;
}

void GoalUiElement::UpdateGoal(const GameState& state) {
    // Completion leaves both amounts equal, so later updates stop here and the sound and tick do
    // not repeat.
    if (currentAmount == targetAmount)
        return;
    const int32_t n = CountIn(state);
    if (n == currentAmount)
        return;
    // Runs before currentAmount changes, so the hook still finds the previous amount in the
    // element.
    RunCashGoalHook(*this, false);
    currentAmount = n;
    if (n >= targetAmount) {
        // Clamped because one move can overshoot: 12 collected of 10 is stored as 10, which the
        // check at the top relies on.
        currentAmount = targetAmount;
        SetCompletedTick(true);
        UiServices::Get().playSound("ReachedGoal");
        RunCashGoalHook(*this, true);
    }
    if (amountText) {
        amountText->text = std::to_string(targetAmount - currentAmount);
        // On completion SetCompletedTick has already hidden the text, so this trigger plays for
        // partial progress only.
        if (amountText->gameObject->ActiveInHierarchy())
            Trigger(amountText->gameObject, "GoalAchieved");
    }
}

void GoalUiElement::SetCompletedTick(bool completed) {
    isCompleted = completed;
    // The amount gives way to the tick or the cross, whichever is shown.
    if (amountText)
        amountText->gameObject->SetActive(false);
    if (completed) {
        if (tickImage)
            tickImage->SetActive(true);
        Trigger(image ? image->gameObject : nullptr, "GoalAchieved");
        Trigger(tickImage, "GoalAchieved");
        if (shineParticles)
            shineParticles->Play();
        if (starParticles)
            starParticles->Play();
    } else if (crossImage) {
        crossImage->SetActive(true);
    }
}

}  // namespace puzzle
