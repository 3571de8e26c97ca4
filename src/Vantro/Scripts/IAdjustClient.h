#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Vantro/Scripts/VantroAdjustAttribution.h"

namespace vantro {

// How Adjust is started: app token, environment, the app secret and the attribution handler.
struct AdjustStartConfig {
    std::string appToken;
    std::string environment;  // "production"
    bool suppressLogs = true;
    int64_t secretId = 0;
    int64_t info1 = 0, info2 = 0, info3 = 0, info4 = 0;
    std::function<void(const VantroAdjustAttribution&)> attributionChanged;
};

// The Adjust client as the analytics facade uses it. Android fills it with the service's SDK;
// the desktop build records each call (RecordingAdjust).
class IAdjustClient {
  public:
    virtual ~IAdjustClient() = default;
    virtual void Start(const AdjustStartConfig& config) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    // Device identifiers read through the Adjust package; empty where there are none.
    virtual std::string GetImei() = 0;
    virtual std::string GetOaid() = 0;
};

}  // namespace vantro
