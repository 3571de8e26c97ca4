#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"

// How the layers below the shell reach the sound manager: the shell installs the functions
// while its sound manager lives; without them nothing plays.
class SoundEffects {
  public:
    // Plays a registered effect by name.
    static thread_local std::function<void(const std::string& name)> player;
    // Registers or unregisters a scene's clips.
    static thread_local std::function<void(const std::vector<engine::AudioClip>&, bool add)>
        registry;

    static void Play(const std::string& name) {
        if (player)
            player(name);
    }
    static void Register(const std::vector<engine::AudioClip>& clips, bool add) {
        if (registry)
            registry(clips, add);
    }
};
