/*
 * Forwards a sound name to SoundEffects and keeps no state.
 */
#include "ui/PlaySound.h"

#include "ui/SoundEffects.h"

void PlaySound::Play(const std::string& soundName) {
    SoundEffects::Play(soundName);
}
