#pragma once
#include "Vantro/Scripts/IUmengClient.h"

namespace vantro {

// Umeng on desktop: records each call (AnalyticsRecord).
class RecordingUmeng : public IUmengClient {
  public:
    void InitOnlineConfig() override;
    void Event(const std::string& name, const std::string& label) override;
};

}  // namespace vantro
