#pragma once
#include <vector>

#include "engine/Audio.h"

namespace shell {

// Registers the shell's templates (the app manager, the sound manager, the background music,
// the shell's popups) and its scenes.
void RegisterShellContent();

// The clips the sound manager's template registers for the whole run (the game scene adds its
// own while it lives).
const std::vector<engine::AudioClip>& AppSounds();

}  // namespace shell
