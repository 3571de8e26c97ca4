#pragma once

namespace vantro {

// What an interstitial request reports to its caller.
enum class VantroIntersitialStatus { SHOW = 0, FAIL = 1, CLOSE = 2 };

// The status's name ("CLOSE").
const char* VantroIntersitialStatusName(VantroIntersitialStatus status);

}  // namespace vantro
