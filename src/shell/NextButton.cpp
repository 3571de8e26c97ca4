/*
 * Forwards the press to the manager; without a manager nothing happens.
 */
#include "shell/NextButton.h"

#include "shell/TapstackManager.h"

namespace shell {

void NextButton::NextBtn() {
    if (TapstackManager::instance)
        TapstackManager::instance->PlayNextLevel();
}

}  // namespace shell
