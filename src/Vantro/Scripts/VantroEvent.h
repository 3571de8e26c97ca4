#pragma once

namespace vantro {

// Event names shared with the SDK's other hosts.
struct VantroEvent {
    static constexpr const char* Ad = "Ad";
    static constexpr const char* click = "click";
    static constexpr const char* revive = "revive";
};

}  // namespace vantro
