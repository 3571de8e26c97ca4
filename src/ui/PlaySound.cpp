/*
 * Passes the sound's name on to the `playSound` function of `UiServices`.
 */
#include "ui/PlaySound.h"

#include "ui/UiServices.h"

namespace ui {

void PlaySound::Play(const std::string& soundName) {
    UiServices::Get().playSound(soundName);
}

}  // namespace ui
