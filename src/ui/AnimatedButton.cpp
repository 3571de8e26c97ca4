/*
 * Takes a click only when the button is free, then leaves the delayed listeners and the unblocking
 * to a task.
 */
#include "ui/AnimatedButton.h"

#include "engine/GameObject.h"

void AnimatedButton::Awake() {
    animator = gameObject->GetComponent<engine::Animator>();
}

bool AnimatedButton::Click() {
    if (!interactable || blockInput || !gameObject->ActiveInHierarchy())
        return false;
    // Set before the task starts, so a second click is refused during the first wait.
    blockInput = true;
    if (animator)
        animator->SetTrigger("Pressed");
    gameObject->StartTask(ClickSequence(this));
    return true;
}

engine::Task AnimatedButton::ClickSequence(AnimatedButton* self) {
    co_await engine::Wait(0.1);
    // Iterates over a copy, so a listener may change `onClick` while it runs.
    auto listeners = self->onClick;
    for (auto& f : listeners)
        f();
    co_await engine::Wait(0.4);
    self->blockInput = false;
}
