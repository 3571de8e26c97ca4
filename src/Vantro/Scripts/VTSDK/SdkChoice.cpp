/*
 * Picks which SDK the thread's NativeSdk calls reach, by handing a newly made or offered object to
 * NativeSdk::Use. An unknown kind or an absent offer returns before Use, so the SDK in place
 * stays.
 */
#include "Vantro/Scripts/VTSDK/SdkChoice.h"

#include <memory>

#include "Vantro/Scripts/VTSDK/InertSdk.h"
#ifdef TAPSTACK_JNI_BRIDGE
#include "Vantro/Scripts/VTSDK/NativeSdkLink.h"
#endif

namespace vantro {

std::string SdkChoice::Install(const std::string& kind, const SimulatedSdkOptions& options) {
    if (kind == "none") {
        NativeSdk::Use(std::make_unique<InertSdk>());
        return {};
    }
#ifdef TAPSTACK_JNI_BRIDGE
    if (kind == "android") {
        auto android = NativeSdkLink::TakeOffered();
        if (!android)
            return "--sdk android: the activity offered no advert manager (NativeSdkLink.offer)";
        NativeSdk::Use(std::move(android));
        return {};
    }
#endif
    if (kind != "sim")
        return "--sdk needs sim or none, got \"" + kind + "\"";
    auto sim = std::make_unique<SimulatedSdk>(options);
    // Read before the move empties sim. A load error still leaves the simulated SDK installed.
    std::string error = sim->LoadError();
    NativeSdk::Use(std::move(sim));
    return error;
}

}  // namespace vantro
