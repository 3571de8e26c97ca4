#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Vantro/Scripts/Ad/IVantroAdInterface.h"
#include "Vantro/Scripts/Ad/VantroVideoPlace.h"
#include "Vantro/Scripts/Tool/VantroSingleton.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "engine/Task.h"

namespace vantro {

// The one advert facade of the run: loads the four advert kinds, decides whether one may be
// shown, turns the SDK's callbacks into one status stream per request (each status at most
// once, and at most one of SUCCESS and CANCEL), reports advert events, and publishes the two
// run-wide switches of the online parameters.
class VantroAdManager : public VantroSingleton<VantroAdManager> {
  public:
    static constexpr const char* kObjectName = "VantroAdManager";
    static constexpr const char* kShowInterCount = "showInterCount";
    static constexpr const char* kLaunchCount = "Vantro_LAUNCH_COUNT";
    static constexpr int kLaunchCountLimit = 4;
    // Native advert size used while the scene has no native element.
    static constexpr int kDefaultNativeWidth = 600;
    static constexpr int kDefaultNativeHeight = 300;

    using VideoCallback = std::function<void(VantroVideoStatus)>;
    using InterCallback = std::function<void(VantroIntersitialStatus)>;

    // The cash-reward layer is on: the online parameter "OnlineEarning" is "on". On until the
    // parameters say otherwise; kept in step with the stored parameters (RefreshSwitches).
    static thread_local bool showOnlineEarning;
    // The reward server's production base address is used, else the test one
    // ("ProductionEnvironment" is "on").
    static thread_local bool showProductionEnvironment;
    // Sets both switches from the stored online parameters (as the app loads and with every
    // delivery).
    static void RefreshSwitches();
    // The reward server has flagged the user ("AFSwitch" is 0).
    static bool IsCheater();

    std::unique_ptr<IVantroAdInterface> adapter;
    bool m_initialized = false;
    int boolInterReady = 0;
    int boolInterReadyCheck = 2;
    // May-still-report flags of the running requests, one per status.
    std::array<int, 7> callbackFlg{};
    std::array<int, 3> interCallbackFlg{};

    void Awake() override;

    // Once per run: counts the launch, checks the second launch day, starts the adapter and
    // the load sequence (banner; 2 s later the rewarded video; 2 s later the native advert and
    // the interstitial).
    void InitAd();

    void ShowVideo(VideoCallback callback, const VantroVideoPlace& place);
    void ShowInterstitial(InterCallback callback, const std::string& interId,
                          const std::string& position);
    void ShowBanner();
    void HideBanner();
    void ShowNative(int x, int y, int width, int height);
    void HideNative(bool clean);

    // Registers the one listener for the WeChat token that the native side sends after
    // `loginWX`; a later call replaces it. The listener stays registered after it has run. The
    // token is never logged.
    static void GetReceiveWXToken(std::function<void(const std::string& token)> callback);

    // Stores a delivery of online parameters ("ReceiveExtraData") and refreshes the switches. The
    // last delivery wins: after one that is not a JSON object (logged) every parameter reads as
    // its default.
    static void ReceiveExtraData(const std::string& json);

  private:
    void OnVideoStatus(VantroVideoStatus status, const VideoCallback& callback,
                       const VantroVideoPlace& place);
    void OnInterStatus(VantroIntersitialStatus status, const InterCallback& callback,
                       const std::string& interId, const std::string& position);
    void ShowInterstitialNow(InterCallback callback, const std::string& interId,
                             const std::string& position);
    void LoadNative();
    static engine::Task LoadSequence(VantroAdManager* self);

    std::vector<SdkMessages::Subscription> subscriptions_;
};

}  // namespace vantro
