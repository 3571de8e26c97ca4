/*
 * Implements the SDK interface with empty bodies, so callers need no null check.
 */
#include "Vantro/Scripts/VTSDK/InertSdk.h"

namespace vantro {

void InertSdk::Call(const std::string&, const std::vector<std::string>&) {}

std::string InertSdk::CallText(const std::string&, const std::vector<std::string>&) {
    return {};
}

}  // namespace vantro
