#pragma once
#include <string>

// The eCPM members of a reward JSON text.
struct ECPMData {
    std::string ecpm;
    std::string ecpmLevel;
};
