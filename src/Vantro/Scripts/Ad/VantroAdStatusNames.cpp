/*
 * Turns the two advert status enums into the names used in event records and log lines.
 */
#include "Vantro/Scripts/Ad/VantroIntersitialStatus.h"
#include "Vantro/Scripts/Ad/VantroVideoStatus.h"

namespace vantro {

const char* VantroVideoStatusName(VantroVideoStatus status) {
    // The enum value is the index, so the names must follow the enumerators' order, and a new
    // status needs its name here.
    static constexpr const char* kNames[] = {"NONET",  "NOREADY", "SUCCESS", "FAIL",
                                             "CANCEL", "SHOW",    "CLOSE"};
    return kNames[static_cast<int>(status)];
}

const char* VantroIntersitialStatusName(VantroIntersitialStatus status) {
    static constexpr const char* kNames[] = {"SHOW", "FAIL", "CLOSE"};
    return kNames[static_cast<int>(status)];
}

}  // namespace vantro
