// The desktop's and the driver's stand-ins of the phone's SDK and store, chosen on the command
// line. A phone build leaves this file out: its start takes what the activity offers instead.
#include <memory>

#include "Vantro/Scripts/VTSDK/SdkChoice.h"
#include "app/AppSetup.h"
#include "shell/SimulatedStore.h"

using shell::CoinStore;
using shell::SimulatedStore;
using vantro::SdkChoice;
using vantro::SimulatedSdkOptions;

namespace app {

std::string InstallSdkOption(const CommandLine& cl, const std::string& dataDir) {
    SimulatedSdkOptions options;
    options.dataDir = dataDir;
    options.onlineParamsFile = cl.Get("online-params", "");
    return SdkChoice::Install(cl.Get("sdk", "sim"), options);
}

std::string InstallStoreOption(const CommandLine& cl) {
    auto store = std::make_unique<SimulatedStore>();
    if (std::string error = store->SetMode(cl.Get("store", "approve")); !error.empty())
        return "--" + error;
    CoinStore::Install(std::move(store));
    return "";
}

}  // namespace app
