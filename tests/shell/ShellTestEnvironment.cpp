/*
 * Sets up the surroundings of a shell test: the constructor copies the level files into a
 * temporary resources folder, writes a configuration beside them, registers the game's content and
 * services and fixes the clock. The destructor hands the clock back to the system. Launch takes
 * the test's own App and belongs after construction, since the start relies on what was registered
 * and written there.
 */
#include "shell/ShellTestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/AppSetup.h"
#include "app/InstallServices.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "shell/AppStart.h"

using app::GameParts;
using app::InstallServices;
using app::RegisterGameContent;
using shell::StartApp;

const engine::DateTime ShellTestEnvironment::kStart{2026, 3, 1, 12, 0, 0};

ShellTestEnvironment::ShellTestEnvironment() {
    // Read before TempResources exists, while the root still names the shipped folder and not the
    // temporary one.
    const std::filesystem::path shipped = engine::Resources::Root();
    resources_ = std::make_unique<TempResources>();
    // With the error code, a Levels folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "Levels", ec)) {
        if (entry.path().extension() != ".json")
            continue;
        // The resource name drops the extension: Levels/77.json is written as Levels/77.
        const std::string path = "Levels/" + entry.path().stem().string();
        std::ifstream in(entry.path(), std::ios::binary);
        resources_->Write(path, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    resources_->Write("game_configuration", nlohmann::json{{"maxLives", kMaxLives},
                                                           {"timeToNextLife", kTimeToNextLife},
                                                           {"livesRefillCost", kRefillCost},
                                                           {"initialCoins", kInitialCoins}}
                                                .dump());
    RegisterGameContent();
    InstallServices(GameParts::Board);
    // Until the board's game scene is part of the content, a scene of that name stands in.
    if (!engine::World::HasScene("GameScene"))
        engine::World::RegisterScene("GameScene", [] { engine::World::Get().Create("GameScene"); });
    engine::LocalClock::Set(kStart);
}

ShellTestEnvironment::~ShellTestEnvironment() {
    engine::LocalClock::UseSystem();
}

void ShellTestEnvironment::Launch(engine::App& app) {
    StartApp();
    app.RunFor(1.1);
}
