#include "ui/PlaySound.h"

#include "shell/SoundManager.h"

void PlaySound::Play(const std::string& soundName) {
    if (SoundManager::instance)
        SoundManager::instance->PlaySound(soundName, false);
}
