#include "app/GameStart.h"

#include "shell/AppStart.h"
#include "shell/TapstackManager.h"

bool StartGame() {
    // The app manager plays the next level as soon as it starts.
    StartApp();
    return TapstackManager::instance != nullptr;
}
