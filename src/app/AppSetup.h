#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/App.h"

namespace app {

// The common options of every mode: --data-dir DIR, --resources DIR, --seed N, --now DATETIME.
// Returns the app options, or an error text.
struct AppSetupResult {
    engine::AppOptions options;
    std::string error;
};
AppSetupResult ReadAppOptions(const CommandLine& cl);

// The user's data folder: $XDG_DATA_HOME/tapstack or ~/.local/share/tapstack.
std::string DefaultDataDir();

// Registers every scene and template of the game (once per process).
void RegisterGameContent();

// Applies --now to the injectable clock (after the app exists); false on a bad value.
bool ApplyClockOption(const CommandLine& cl);

// Installs the SDK chosen by --sdk sim|none (default sim), the simulated one delivering
// --online-params FILE once started. Returns a clear error or empty text.
std::string InstallSdkOption(const CommandLine& cl, const std::string& dataDir);

// Installs the simulated coin store in the mode of --store approve|decline|fail (default
// approve). Returns a clear error or empty text.
std::string InstallStoreOption(const CommandLine& cl);

// Applies --lang zh|en (the interface language of this run, before the stored setting).
// Returns a clear error or empty text.
std::string ApplyLanguageOption(const CommandLine& cl);

}  // namespace app
