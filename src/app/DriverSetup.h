#pragma once
#include <string>

namespace app {

class ScriptDriver;

// Adds the commands of every area to the driver. Each area has its own registration function,
// defined in its src/app/<Area>DriverCommands.cpp.
void RegisterDriverCommands(ScriptDriver& driver);

void RegisterCoreDriverCommands(ScriptDriver& driver);
void RegisterSdkDriverCommands(ScriptDriver& driver);
void RegisterShellDriverCommands(ScriptDriver& driver);
void RegisterPuzzleDriverCommands(ScriptDriver& driver);
void RegisterPostDriverCommands(ScriptDriver& driver);
void RegisterAdsDriverCommands(ScriptDriver& driver);
void RegisterStoreDriverCommands(ScriptDriver& driver);
void RegisterCashDriverCommands(ScriptDriver& driver);
void RegisterCashScreensDriverCommands(ScriptDriver& driver);

// The reward-server client's host with its clients attached: created (and started with one
// frame) when the run has none yet, as the app's start creates it.
void EnsureRewardClient(ScriptDriver& driver);

}  // namespace app

namespace engine {
class Animator;
}

namespace app {

// Records an animation trigger of a board tile as {"trigger":name,"cell":i}.
void RecordTileTriggers(engine::Animator& animator, const std::string& trigger);

}  // namespace app
