#pragma once
#include <string>
#include <vector>

namespace app {

// Which parts a game on this thread plays with.
enum class GameParts {
    // The puzzle, the shell and the reward-server client with its host's parts, the scenes
    // without the cash layer's: the simulator's level player and the harnesses of the layer
    // tests.
    Board,
    // Every layer: the game in a window, on the phone and in the scripted driver.
    Whole,
};

// Installs every layer's services (the functions a layer reaches in the layers above it) for
// the calling thread's game, replacing what was installed before. The tables are kept per
// thread, as the engine keeps its app, world and scene objects: the simulator plays several
// games at once, one per thread, and its level player's games run without the cash layer's
// scene parts while a whole game's have them. A whole game logs an error for each service that
// is left out.
void InstallServices(GameParts parts);

// The services nothing is installed for on this thread, as "layer.service".
std::vector<std::string> MissingServices();

}  // namespace app
