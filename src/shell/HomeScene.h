#pragma once
#include "engine/Text.h"
#include "ui/BaseScene.h"

class SpriteSwapper;

// The home screen: version texts, the sound and music switches and the settings popup.
class HomeScene : public BaseScene {
  public:
    SpriteSwapper* soundButton = nullptr;
    SpriteSwapper* musicButton = nullptr;
    engine::Text* text0 = nullptr;
    engine::Text* text1 = nullptr;

    // Shows (and logs) the app version and version code, and the switches.
    void Start() override;
    // The sound and music icons show the stored switches.
    void UpdateButtons();
    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void OnSettingsButtonPressed();
};
