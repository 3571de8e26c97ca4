/*
 * Writes Adjust calls to the analytics record and answers a start with a made-up organic
 * attribution, so that the attribution path also runs without the SDK.
 */
#include "Vantro/Scripts/RecordingAdjust.h"

#include "Vantro/Scripts/AnalyticsRecord.h"
#include "engine/MainThread.h"

namespace vantro {

void RecordingAdjust::Start(const AdjustStartConfig& config) {
    AnalyticsRecord::Write({{"service", "Adjust"},
                            {"start", config.appToken},
                            {"environment", config.environment},
                            {"appSecretSet", config.secretId != 0}});
    if (!config.attributionChanged)
        return;
    // Copied because the posted task runs after Start has returned, when the caller's config may
    // be gone.
    auto handler = config.attributionChanged;
    engine::MainThread::Post([handler] {
        VantroAdjustAttribution organic;
        organic.trackerName = "Organic";
        organic.network = "Organic";
        handler(organic);
    });
}

void RecordingAdjust::TrackEvent(const std::string& token) {
    AnalyticsRecord::Write({{"service", "Adjust"}, {"event", token}});
}

}  // namespace vantro
