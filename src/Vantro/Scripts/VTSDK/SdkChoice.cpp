#include "Vantro/Scripts/VTSDK/SdkChoice.h"

#include <memory>

#include "Vantro/Scripts/VTSDK/InertSdk.h"

std::string SdkChoice::Install(const std::string& kind, const SimulatedSdkOptions& options) {
    if (kind == "none") {
        NativeSdk::Use(std::make_unique<InertSdk>());
        return {};
    }
    if (kind != "sim")
        return "--sdk needs sim or none, got \"" + kind + "\"";
    auto sim = std::make_unique<SimulatedSdk>(options);
    std::string error = sim->LoadError();
    NativeSdk::Use(std::move(sim));
    return error;
}
