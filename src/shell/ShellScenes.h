#pragma once

namespace shell {

// Registers the scene builders "HomeScene" and "LevelScene".
void RegisterShellScenes();

}  // namespace shell
