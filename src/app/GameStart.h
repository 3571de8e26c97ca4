#pragma once

// Starts the game as the app does when it comes up: straight into the level to play.
// False when the game has no scene to start (logged).
bool StartGame();
