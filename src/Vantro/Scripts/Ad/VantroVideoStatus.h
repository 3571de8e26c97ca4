#pragma once

namespace vantro {

// What a rewarded-video request reports to its caller.
enum class VantroVideoStatus {
    NONET = 0,
    NOREADY = 1,
    SUCCESS = 2,
    FAIL = 3,
    CANCEL = 4,
    SHOW = 5,
    CLOSE = 6
};

// The status's name ("SUCCESS").
const char* VantroVideoStatusName(VantroVideoStatus status);

}  // namespace vantro
