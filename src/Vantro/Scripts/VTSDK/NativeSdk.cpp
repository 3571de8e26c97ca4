/*
 * Keeps one SDK per thread, so what Use() installs on one thread is not seen by Current() on
 * another.
 */
#include "Vantro/Scripts/VTSDK/NativeSdk.h"

#include "Vantro/Scripts/VTSDK/InertSdk.h"

namespace vantro {

namespace {
thread_local InertSdk inert;
thread_local std::unique_ptr<NativeSdk> installed;
}  // namespace

NativeSdk& NativeSdk::Current() {
    if (installed)
        return *installed;
    return inert;
}

bool NativeSdk::Present() {
    return installed != nullptr;
}

void NativeSdk::Use(std::unique_ptr<NativeSdk> sdk) {
    // Destroys the SDK installed before, so references obtained from Current() must not be kept
    // across this call.
    installed = std::move(sdk);
}

}  // namespace vantro
