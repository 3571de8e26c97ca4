#include "ui/PlaySound.h"

#include "ui/UiServices.h"

void PlaySound::Play(const std::string& soundName) {
    UiServices::Get().playSound(soundName);
}
