#pragma once
#include "Vantro/Scripts/IAdjustClient.h"

namespace vantro {

// Adjust on desktop: records each call (AnalyticsRecord, the app secret only as "set") and,
// once started, reports the installation as organic through the attribution handler in the
// next frame.
class RecordingAdjust : public IAdjustClient {
  public:
    void Start(const AdjustStartConfig& config) override;
    void TrackEvent(const std::string& token) override;
    std::string GetImei() override { return {}; }
    std::string GetOaid() override { return {}; }
};

}  // namespace vantro
