/*
 * Once the exit button is pressed, leaving_ stays set: the life is taken, the transition starts,
 * and both buttons do nothing from then on.
 */
#include "shell/ExitGamePopup.h"

#include "engine/GameObject.h"
#include "shell/LivesSystem.h"
#include "shell/SceneTransition.h"
#include "shell/TapstackManager.h"

using ui::Popup;

namespace shell {

void ExitGamePopup::Awake() {
    Popup::Awake();
    transition = gameObject->GetComponent<SceneTransition>();
}

void ExitGamePopup::OnExitButtonPressed() {
    if (leaving_)
        return;
    leaving_ = true;
    if (TapstackManager::instance && TapstackManager::instance->livesSystem)
        TapstackManager::instance->livesSystem->RemoveLife();
    if (transition)
        transition->PerformTransition();
}

void ExitGamePopup::OnResumeButtonPressed() {
    // Closing now would cut across the transition already under way.
    if (!leaving_)
        Close();
}

}  // namespace shell
