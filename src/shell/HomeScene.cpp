/*
 * Shows the sound and music switches and the app's version. A button press lets SoundManager do
 * the toggling and then calls UpdateButtons, which reads the stored settings again, so the scene
 * keeps no copy of the switches.
 */
#include "shell/HomeScene.h"

#include <string>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Texts.h"
#include "shell/ShellServices.h"
#include "shell/SoundManager.h"
#include "ui/SpriteSwapper.h"

using engine::Prefs;

namespace shell {

std::string HomeScene::VersionText() {
    const auto& device = engine::Device::Get();
    return engine::Texts::Format("about.version",
                                 {device.versionName, std::to_string(device.versionCode)});
}

void HomeScene::Start() {
    const auto& device = engine::Device::Get();
    const std::string version = "Application.version:" + device.versionName;
    const std::string code = "VersionCode:" + std::to_string(device.versionCode);
    engine::Log::Debug(version);
    engine::Log::Debug(code);
    if (text1)
        text1->text = version + "\n" + code;
    UpdateButtons();
    // Told last, once the version text and switches are set, so that the receiver gets a scene
    // already filled in.
    ShellServices::Get().homeSceneStarted(*this);
}

void HomeScene::UpdateButtons() {
    // Only a stored 1 counts as on; any other number shows the switch as off.
    if (soundButton)
        soundButton->SetEnabled(Prefs::GetInt("sound_enabled") == 1);
    if (musicButton)
        musicButton->SetEnabled(Prefs::GetInt("music_enabled") == 1);
}

void HomeScene::OnSoundButtonPressed() {
    if (SoundManager::instance)
        SoundManager::instance->ToggleSound();
    UpdateButtons();
}

void HomeScene::OnMusicButtonPressed() {
    if (SoundManager::instance)
        SoundManager::instance->ToggleMusic();
    UpdateButtons();
}

void HomeScene::OnSettingsButtonPressed() {
    OpenPopup("Popups/SettingsPopup");
}

}  // namespace shell
