#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Vantro/Scripts/Ad/VantroIntersitialStatus.h"
#include "Vantro/Scripts/Ad/VantroVideoStatus.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"

namespace vantro {

// Receiver of the native SDK's advert listener messages. It makes the impression and click
// reports first (APP_Ads_Show once per shown advert through the locks "RVShowLock",
// "BNShowLock", "NAShowLock"; APP_Ads_Click on every click; the price of a rewarded video in
// "GetECPMValue"), then passes the advert's statuses on to the adapter.
class VanTroAdverManager {
  public:
    struct Listeners {
        std::function<void(VantroVideoStatus)> video;
        std::function<void(VantroIntersitialStatus)> interstitial;
        std::function<void()> interstitialLoaded;
    };
    static constexpr const char* kRVShowLock = "RVShowLock";
    static constexpr const char* kBNShowLock = "BNShowLock";
    static constexpr const char* kNAShowLock = "NAShowLock";
    static constexpr const char* kGetECPMValue = "GetECPMValue";

    explicit VanTroAdverManager(Listeners listeners);

  private:
    void Listen(const char* message, std::function<void(const std::string&)> receiver);
    // The report of an opened advert of a kind, once per unlocking of its lock.
    static void ReportOpened(const std::string& json, const char* lock, const char* adType,
                             bool storePrice);
    static void ReportClick(const std::string& json, const char* adType);

    Listeners listeners_;
    std::vector<SdkMessages::Subscription> subscriptions_;
};

}  // namespace vantro
