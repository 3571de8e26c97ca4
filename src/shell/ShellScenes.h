#pragma once

// Registers the scene builders "HomeScene" and "LevelScene".
void RegisterShellScenes();
