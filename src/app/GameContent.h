#pragma once

namespace app {

// Registers the templates and scenes of every area of the game (each area has its own
// registration function; this calls them all, in dependency order).
void RegisterAllContent();

}  // namespace app
