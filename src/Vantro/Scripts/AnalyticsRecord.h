#pragma once
#include <nlohmann/json.hpp>

namespace vantro {

// The record of analytics traffic on desktop: each event becomes {"analytics": …} in the run's
// event log (the driver's `events`) and a line of "analytics-events.jsonl" in the data dir.
class AnalyticsRecord {
  public:
    static constexpr const char* kFile = "analytics-events.jsonl";
    static void Write(nlohmann::ordered_json event);
};

}  // namespace vantro
