#pragma once
#include <string>

namespace vantro {

// Reads the eCPM of a reward JSON text.
class JsonECPM {
  public:
    // Removes every backslash, then every double quote directly before "[" or directly after
    // "]", reads `ecpm` as a decimal number and rounds it to the nearest whole number (halves
    // to even). No readable `ecpm` logs "epcm null, error" and gives 0.
    static int GetECPM(const std::string& json);
};

}  // namespace vantro
