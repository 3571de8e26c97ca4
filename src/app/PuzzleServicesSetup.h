#pragma once

namespace app {

// Gives the puzzle its services (puzzle/PuzzleServices.h) from the shell and the SDK layer:
// the app manager, lives, coins, touch, rewarded videos, analytics and the cash-reward switch.
// Each service acts on the calling thread's app.
void InstallPuzzleServices();

}  // namespace app
