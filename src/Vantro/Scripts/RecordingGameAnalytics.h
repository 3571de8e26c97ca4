#pragma once
#include "Vantro/Scripts/IGameAnalyticsClient.h"

namespace vantro {

// GameAnalytics on desktop: records each call (AnalyticsRecord); the secret key never appears.
class RecordingGameAnalytics : public IGameAnalyticsClient {
  public:
    void Initialize(const std::string& buildVersion, const std::string& gameKey,
                    const std::string& secretKey) override;
    void NewDesignEvent(const std::string& eventName) override;
};

}  // namespace vantro
