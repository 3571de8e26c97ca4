#include "app/GameStart.h"

#include "Vantro/Scripts/VantroManager.h"

#include "shell/AppStart.h"
#include "shell/TapstackManager.h"

using shell::StartApp;
using shell::TapstackManager;
using vantro::VantroManager;

namespace app {

bool StartGame() {
    // The SDK start object comes first: it starts analytics and the adverts as the app loads.
    VantroManager::CreateAtLoad();
    // The app manager plays the next level as soon as it starts.
    StartApp();
    return TapstackManager::instance != nullptr;
}

}  // namespace app
