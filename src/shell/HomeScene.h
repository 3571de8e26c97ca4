#pragma once
#include <functional>

#include "engine/Text.h"
#include "ui/BaseScene.h"

class SpriteSwapper;

// The home screen: version texts, the sound and music switches, the settings popup and the
// fold-out settings menu (when its template is there); the cash-reward layer adds its buttons.
class HomeScene : public BaseScene {
  public:
    // The template of the fold-out settings menu, placed on the canvas when it is registered.
    static constexpr const char* kSettingsMenuTemplate = "Vantro/SettingsMenu";
    // Set up by the cash-reward layer: places its buttons when the scene starts.
    static thread_local std::function<void(HomeScene&)> cashSceneStartHook;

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
