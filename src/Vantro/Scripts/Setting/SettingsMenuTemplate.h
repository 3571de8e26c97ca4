#pragma once

// The fold-out settings menu of the home screen (template "Vantro/SettingsMenu"): the gear and,
// in its panel, the vibration switch and the privacy, review, follow-us and agreement buttons.
class SettingsMenuTemplate {
  public:
    static constexpr const char* kTemplate = "Vantro/SettingsMenu";

    // Registers the menu and the follow-us view.
    static void Register();
};
