#pragma once

namespace app {

// Registers the templates and scenes of every area of the game (each area has its own
// registration function; this calls them all, in dependency order) and gives the puzzle its
// services.
void RegisterAllContent();

// Connects the areas that must not know each other, for this thread's app: the reward-server
// client repeats the running game scene's end-of-level check after it releases the lock.
void InstallGameHooks();

}  // namespace app
