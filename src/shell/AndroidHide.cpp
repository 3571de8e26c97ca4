/*
 * Switches the owning object off again each time it becomes enabled.
 */
#include "shell/AndroidHide.h"

#include "engine/GameObject.h"

void AndroidHide::OnEnable() {
    gameObject->SetActive(false);
}
