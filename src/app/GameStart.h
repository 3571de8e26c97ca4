#pragma once

namespace app {

// Starts the game as the app does when it comes up: straight into the level to play.
// False when the game could not start: its configuration did not load (logged, and kept in
// TapstackManager::startError).
bool StartGame();

}  // namespace app
