#pragma once

// Registers the shell's popup templates ("Popups/AlertPopup", "Popups/SettingsPopup", …).
void RegisterShellPopupTemplates();
