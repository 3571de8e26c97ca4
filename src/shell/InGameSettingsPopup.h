#pragma once
#include "ui/AnimatedButton.h"
#include "ui/Popup.h"

namespace shell {

// The game scene's settings: sound, music and vibration switches and the way out of the level.
class InGameSettingsPopup : public ui::Popup {
  public:
    ui::AnimatedButton* soundButton = nullptr;
    ui::AnimatedButton* musicButton = nullptr;
    ui::AnimatedButton* vibrationButton = nullptr;

    // Shows the switches and lifts the scene's settings button above the dark panel.
    void Start() override;
    // The sound and vibration icons show the switches (the music icon keeps its look).
    void UpdateButtons();
    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    // Flips the run's one vibration switch (the home menu's too) and shows it.
    void OnVibrationButtonPressed();
    // Puts the settings button back, closes and asks whether to leave the level.
    void OnExitButtonPressed();

  private:
    static void ShowIcon(ui::AnimatedButton* button, bool on);
    static void MoveSettingsButtonUnder(const char* parentName);
};

}  // namespace shell
