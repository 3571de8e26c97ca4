#include "app/GameStart.h"

#include "engine/Log.h"
#include "engine/World.h"

bool StartGame() {
    auto& world = engine::World::Get();
    if (!world.HasScene("GameScene")) {
        engine::Log::Error("no \"GameScene\" to start");
        return false;
    }
    return world.LoadSceneNow("GameScene");
}
