#pragma once

namespace shell {

// Registers the shell's popup templates ("Popups/AlertPopup", "Popups/SettingsPopup", …).
void RegisterShellPopupTemplates();

}  // namespace shell
