/*
 * Turns a click into delayed listener calls, with input blocked meanwhile. Click checks the
 * button, takes the guards and starts ClickSequence, which waits, runs the listeners, waits again
 * and lifts the block.
 */
#include "ui/AnimatedButton.h"

#include "engine/ArtForecast.h"
#include "engine/GameObject.h"
#include "ui/Popup.h"

namespace ui {

namespace {

// The popup that holds the button, or nullptr for a button of a scene.
Popup* EnclosingPopup(const engine::GameObject* obj) {
    for (; obj; obj = obj->Parent())
        if (auto* popup = obj->GetComponent<Popup>())
            return popup;
    return nullptr;
}

}  // namespace

void AnimatedButton::Awake() {
    animator = gameObject->GetComponent<engine::Animator>();
}

bool AnimatedButton::Click() {
    if (!interactable || blockInput || !gameObject->ActiveInHierarchy())
        return false;
    // Asked last, so that a click refused by the button itself does not take the popup's guard.
    if (Popup* popup = EnclosingPopup(gameObject);
        popup && !popup->TakeButtonGuard(gameObject->Id(), kActionDelay))
        return false;
    blockInput = true;
    if (!opens.empty())
        engine::ArtForecast::AnnounceScene(opens);
    if (animator)
        animator->SetTrigger("Pressed");
    gameObject->StartTask(ClickSequence(this));
    return true;
}

engine::Task AnimatedButton::ClickSequence(AnimatedButton* self) {
    co_await engine::Wait(kActionDelay);
    // A copy, so a listener may change onClick while the loop runs.
    auto listeners = self->onClick;
    for (auto& f : listeners)
        f();
    co_await engine::Wait(kBlockAfterAction);
    self->blockInput = false;
}

}  // namespace ui
