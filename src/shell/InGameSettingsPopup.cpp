/*
 * Shows the in-game switches and moves the scene's settings button between two canvases. Start
 * puts that button under "Canvas"; the exit button puts it back under "BackgroundCanvas" before
 * this popup closes and the scene opens the next one. Sound is read from the stored settings,
 * vibration from VibrationController's static flag.
 */
#include "shell/InGameSettingsPopup.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/SoundManager.h"
#include "shell/VibrationController.h"
#include "ui/BaseScene.h"
#include "ui/SpriteSwapper.h"

using engine::Prefs;
using ui::AnimatedButton;
using ui::BaseScene;
using ui::Popup;
using ui::SpriteSwapper;

namespace shell {

void InGameSettingsPopup::Start() {
    Popup::Start();
    UpdateButtons();
    MoveSettingsButtonUnder("Canvas");
}

void InGameSettingsPopup::UpdateButtons() {
    ShowIcon(soundButton, Prefs::GetInt("sound_enabled") == 1);
    ShowIcon(vibrationButton, VibrationController::vibrationsEnabled);
}

// Does nothing when the button, its second child or the swapper on that child is absent.
void InGameSettingsPopup::ShowIcon(AnimatedButton* button, bool on) {
    if (!button)
        return;
    // The icon is the button's second child.
    if (engine::GameObject* icon = button->gameObject->Child(1))
        if (auto* swapper = icon->GetComponent<SpriteSwapper>())
            swapper->SetEnabled(on);
}

// Both objects are found by name, so renaming either in the scene leaves the button where it is.
void InGameSettingsPopup::MoveSettingsButtonUnder(const char* parentName) {
    auto& world = engine::World::Get();
    engine::GameObject* button = world.FindByName("SettingsButton");
    engine::GameObject* parent = world.FindByName(parentName);
    if (button && parent)
        button->SetParent(parent);
}

void InGameSettingsPopup::OnSoundButtonPressed() {
    if (SoundManager::instance)
        SoundManager::instance->ToggleSound();
}

void InGameSettingsPopup::OnMusicButtonPressed() {
    if (SoundManager::instance)
        SoundManager::instance->ToggleMusic();
}

void InGameSettingsPopup::OnVibrationButtonPressed() {
    if (VibrationController::instance)
        VibrationController::instance->ToggleWithFeedback();
    ShowIcon(vibrationButton, VibrationController::vibrationsEnabled);
}

void InGameSettingsPopup::OnExitButtonPressed() {
    MoveSettingsButtonUnder("BackgroundCanvas");
    // Fetched before Close, because the next popup is opened on the scene after this one was told
    // to close.
    BaseScene* scene = LiveParentScene();
    Close();
    if (scene)
        scene->OpenPopup("Popups/ExitGamePopup");
}

}  // namespace shell
