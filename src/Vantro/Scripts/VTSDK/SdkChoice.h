#pragma once
#include <string>

#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"

// The `--sdk sim|none` choice of the desktop and the driver.
class SdkChoice {
  public:
    // Installs the simulated ("sim") or the inert ("none") SDK for this thread. Returns a clear
    // error (unknown kind, unreadable online-parameter file) or empty text.
    static std::string Install(const std::string& kind, const SimulatedSdkOptions& options);
};
