#pragma once
#include "engine/Services.h"

namespace shell {

class HomeScene;
class LevelScene;

// What the shell's scenes reach of the cash-reward layer: its part of the home screen (its
// buttons) and of the map (the balances under the top bar), each run when the scene starts.
// While one is missing the scene starts without it.
struct ShellServices : engine::ServiceTable {
    // This thread's table.
    static ShellServices& Get();

    engine::Service<void(HomeScene& scene)> homeSceneStarted{*this, "homeSceneStarted"};
    engine::Service<void(LevelScene& scene)> levelSceneStarted{*this, "levelSceneStarted"};
};

}  // namespace shell
