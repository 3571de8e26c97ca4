#pragma once
#include <string>

#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"

namespace vantro {

// The `--sdk sim|none` choice of the desktop and the driver, and `--sdk android` of the Android
// app (where the activity passes it).
class SdkChoice {
  public:
    // Installs the simulated ("sim") or the inert ("none") SDK for this thread, or, in a build
    // with the JNI bridge, the native SDK whose manager the activity offered ("android"). Returns
    // a clear error (unknown kind, unreadable online-parameter file, no manager offered) or
    // empty text.
    static std::string Install(const std::string& kind, const SimulatedSdkOptions& options);
};

}  // namespace vantro
