/*
 * Passes the press on to the live manager, or ignores it without one.
 */
#include "shell/NextButton.h"

#include "shell/TapstackManager.h"

void NextButton::NextBtn() {
    if (TapstackManager::instance)
        TapstackManager::instance->PlayNextLevel();
}
