#pragma once

// Registers the templates and scenes of every area of the game. Each area has its own
// registration function; this calls them all, in dependency order.
void RegisterAllContent();

// Connects the areas that must not know each other, for this thread's app: the reward-server
// client repeats the running game scene's end-of-level check after it releases the lock.
void InstallGameHooks();
