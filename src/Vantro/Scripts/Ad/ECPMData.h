#pragma once
#include <string>

namespace vantro {

// The eCPM members of a reward JSON text.
struct ECPMData {
    std::string ecpm;
    std::string ecpmLevel;
};

}  // namespace vantro
