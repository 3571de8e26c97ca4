#pragma once
#include <string>

namespace vantro {

// The GameAnalytics client as the analytics facade uses it. Android fills it with the service's
// SDK; the desktop build records each call (RecordingGameAnalytics).
class IGameAnalyticsClient {
  public:
    virtual ~IGameAnalyticsClient() = default;
    virtual void Initialize(const std::string& buildVersion, const std::string& gameKey,
                            const std::string& secretKey) = 0;
    // One design event by its full name ("sort:type:position[:extra]").
    virtual void NewDesignEvent(const std::string& eventName) = 0;
};

}  // namespace vantro
