/*
 * Builds the run-long objects, skipping those that already exist, and adds the loader last, when
 * sound, music, vibration and the client's host have been set up.
 */
#include "shell/AppStart.h"

#include "engine/Templates.h"
#include "engine/World.h"
#include "shell/BackgroundMusic.h"
#include "shell/Loader.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"
#include "shell/VibrationController.h"

namespace shell {

bool StartApp() {
    // An existing manager marks the app as started; a second call creates nothing.
    if (TapstackManager::instance)
        return false;
    if (!SoundManager::instance)
        engine::Templates::Instantiate("SoundManager", nullptr);
    if (!BackgroundMusic::instance)
        engine::Templates::Instantiate("BackgroundMusic", nullptr);
    if (!VibrationController::instance)
        engine::Templates::Instantiate(VibrationController::kTemplate, nullptr);
    // The reward-server client's host (registered by the client's content).
    if (!engine::World::Get().FindByName("WWWManager"))
        engine::Templates::Instantiate("WWWManager", nullptr);
    // The first scene's loader creates the manager.
    engine::World::Get().Create("Loader")->AddComponent<Loader>();
    // Also false when the loader has not produced a manager by now.
    return TapstackManager::instance != nullptr;
}

}  // namespace shell
