#pragma once
#include <memory>

#include "Vantro/Scripts/IAdjustClient.h"
#include "Vantro/Scripts/IGameAnalyticsClient.h"
#include "Vantro/Scripts/IUmengClient.h"

namespace vantro {

// The clients of the three outside analytics services used on this thread: the recording ones
// unless a build installs its SDK-backed clients.
class AnalyticsClients {
  public:
    static IGameAnalyticsClient& GameAnalytics();
    static IAdjustClient& Adjust();
    static IUmengClient& Umeng();
    // nullptr goes back to the recording client.
    static void Use(std::unique_ptr<IGameAnalyticsClient> client);
    static void Use(std::unique_ptr<IAdjustClient> client);
    static void Use(std::unique_ptr<IUmengClient> client);
};

}  // namespace vantro
