#include "app/GameStart.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "shell/Loader.h"
#include "shell/TapstackManager.h"

bool StartGame() {
    // The app manager plays the next level as soon as it starts.
    if (TapstackManager::instance)
        return true;
    if (engine::Templates::Exists(Loader::kManagerTemplate))
        return engine::Templates::Instantiate(Loader::kManagerTemplate, nullptr) != nullptr;
    auto& world = engine::World::Get();
    if (!world.HasScene("GameScene")) {
        engine::Log::Error("no \"GameScene\" to start");
        return false;
    }
    return world.LoadSceneNow("GameScene");
}
