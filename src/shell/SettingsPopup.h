#pragma once
#include <string>

#include "engine/GameObject.h"
#include "ui/Popup.h"

namespace ui {
class SpriteSwapper;
}  // namespace ui

namespace shell {

// The home scene's settings: avatar choice, sound and music (each a two-step slider, 1 = on),
// notifications; saving applies them, and the progress can be reset.
class SettingsPopup : public ui::Popup {
  public:
    static constexpr int kResetStarLevels = 30;

    int avatarSelected = 0;
    float soundSlider = 1;
    float musicSlider = 1;
    bool notificationsEnabled = true;
    // The credits text of the about box.
    std::string credits;

    // The tick on the chosen avatar.
    engine::GameObject* avatar0Mark = nullptr;
    engine::GameObject* avatar1Mark = nullptr;
    ui::SpriteSwapper* soundIcon = nullptr;
    ui::SpriteSwapper* musicIcon = nullptr;
    ui::SpriteSwapper* notificationsIcon = nullptr;

    // Shows the stored choices.
    void Start() override;
    void SelectAvatar(int avatar);
    void OnSoundSliderChanged();
    void OnMusicSliderChanged();
    void OnNotificationsToggled();
    void OnSaveButtonPressed();
    void OnResetProgressButtonPressed();
    void OnHelpButtonPressed();
    void OnInfoButtonPressed();
    // Switches the interface between Chinese and English (stored as "language") and shows the
    // scene again in the new language.
    void OnLanguageButtonPressed();

  private:
    void ShowValues();
    void OpenAlert(const std::string& title, const std::string& text);
};

}  // namespace shell
