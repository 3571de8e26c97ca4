/*
 * Gives each thread its own, initially empty pair of hooks.
 */
#include "ui/SoundEffects.h"

thread_local std::function<void(const std::string& name)> SoundEffects::player;
thread_local std::function<void(const std::vector<engine::AudioClip>&, bool add)>
    SoundEffects::registry;
