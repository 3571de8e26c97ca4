/*
 * Hands one driver to nine area functions in turn, core first; an area's commands reach the driver
 * only through its call here.
 */
#include "app/DriverSetup.h"

namespace app {

void RegisterDriverCommands(ScriptDriver& driver) {
    RegisterCoreDriverCommands(driver);
    RegisterSdkDriverCommands(driver);
    RegisterShellDriverCommands(driver);
    RegisterPuzzleDriverCommands(driver);
    RegisterPostDriverCommands(driver);
    RegisterAdsDriverCommands(driver);
    RegisterStoreDriverCommands(driver);
    RegisterCashDriverCommands(driver);
    RegisterCashScreensDriverCommands(driver);
}

}  // namespace app
