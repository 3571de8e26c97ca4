#pragma once
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Services.h"

namespace ui {

// What the layers from the user interface up reach of the shell's sound manager. While one is
// missing nothing plays.
struct UiServices : engine::ServiceTable {
    // This thread's table.
    static UiServices& Get();

    // Plays a registered effect by name.
    engine::Service<void(const std::string& name)> playSound{*this, "playSound"};
    // Registers (`add`) or unregisters a scene's clips.
    engine::Service<void(const std::vector<engine::AudioClip>& clips, bool add)> registerSounds{
        *this, "registerSounds"};
};

}  // namespace ui
