#pragma once

namespace vantro {

// The fold-out settings menu of the home screen (template "Vantro/SettingsMenu"): the gear and,
// in its panel, the screen's own settings row, the vibration switch and the privacy, review,
// follow-us and agreement buttons.
class SettingsMenuTemplate {
  public:
    static constexpr const char* kTemplate = "Vantro/SettingsMenu";
    // The row of the panel that opens the screen's own settings.
    static constexpr const char* kSettingsRow = "Settings";

    // Registers the menu and the follow-us view.
    static void Register();
};

}  // namespace vantro
