/*
 * Shows the stored switches in the level's settings and hands presses to the sound manager. While
 * the popup is open the scene's settings button sits under "Canvas"; the exit path moves it to
 * "BackgroundCanvas" before closing and opening the exit question.
 */
#include "shell/InGameSettingsPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/SoundManager.h"
#include "ui/BaseScene.h"
#include "ui/SpriteSwapper.h"

using engine::Prefs;

void InGameSettingsPopup::Start() {
    Popup::Start();
    UpdateButtons();
    MoveSettingsButtonUnder("Canvas");
}

void InGameSettingsPopup::UpdateButtons() {
    ShowIcon(soundButton, Prefs::GetInt("sound_enabled") == 1);
    ShowIcon(vibrationButton, Prefs::GetInt("vibration_enabled") == 1);
}

void InGameSettingsPopup::ShowIcon(AnimatedButton* button, bool on) {
    // A button that is unset, lacks a second child or has no swapper on it is passed over.
    if (!button)
        return;
    // The icon is the button's second child.
    if (engine::GameObject* icon = button->gameObject->Child(1))
        if (auto* swapper = icon->GetComponent<SpriteSwapper>())
            swapper->SetEnabled(on);
}

void InGameSettingsPopup::MoveSettingsButtonUnder(const char* parentName) {
    auto& world = engine::World::Get();
    engine::GameObject* button = world.FindByName("SettingsButton");
    engine::GameObject* parent = world.FindByName(parentName);
    // Both objects are looked up by name; if either is absent, the button stays where it is.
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
    engine::Log::Debug("点了震动按钮，ps：本游戏目前没有震动逻辑");
}

void InGameSettingsPopup::OnExitButtonPressed() {
    MoveSettingsButtonUnder("BackgroundCanvas");
    // The scene is fetched before Close because the next popup is opened on it, not on this
    // closing one.
    BaseScene* scene = LiveParentScene();
    Close();
    if (scene)
        scene->OpenPopup("Popups/ExitGamePopup");
}
