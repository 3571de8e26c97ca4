/*
 * Turns the object off from inside its own enable callback.
 */
#include "shell/AndroidHide.h"

#include "engine/GameObject.h"

namespace shell {

void AndroidHide::OnEnable() {
    gameObject->SetActive(false);
}

}  // namespace shell
