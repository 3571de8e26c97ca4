#pragma once
#include <functional>
#include <string>

#include "engine/Text.h"
#include "ui/BaseScene.h"

namespace ui {
class SpriteSwapper;
}  // namespace ui

namespace shell {

// The home screen: the title, the sound and music switches, and the fold-out settings menu
// (when its template is there) whose first row opens the settings popup; the cash-reward layer
// adds its buttons. The versions go to the debug log and the settings' about box.
class HomeScene : public ui::BaseScene {
  public:
    // The template of the fold-out settings menu, placed on the canvas when it is registered.
    static constexpr const char* kSettingsMenuTemplate = "Vantro/SettingsMenu";
    // The menu's row that opens the settings popup.
    static constexpr const char* kSettingsMenuRow = "MenuPanel/Settings";

    ui::SpriteSwapper* soundButton = nullptr;
    ui::SpriteSwapper* musicButton = nullptr;
    engine::Text* text0 = nullptr;
    // The version texts, where a screen shows them (the home screen itself does not).
    engine::Text* text1 = nullptr;

    // The versions as the about box shows them.
    static std::string VersionText();
    // Logs the app version and version code, and shows the switches.
    void Start() override;
    // The sound and music icons show the stored switches.
    void UpdateButtons();
    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void OnSettingsButtonPressed();
};

}  // namespace shell
