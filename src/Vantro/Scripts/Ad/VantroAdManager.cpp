/*
 * Decides whether an advert request goes ahead, passes it to the adapter and filters the statuses
 * that come back. InitAd has to run first to create the adapter and start the loads; until then
 * requests are refused or ignored. A show resets the per-status flags, and OnVideoStatus or
 * OnInterStatus uses them up while pausing sound, recording events, calling the caller and loading
 * the next advert. Online parameters arrive separately, through ReceiveExtraData, and set the
 * thread-local switches.
 */
#include "Vantro/Scripts/Ad/VantroAdManager.h"

#include <nlohmann/json.hpp>

#include "Vantro/Scripts/Ad/InterTipPopup.h"
#include "Vantro/Scripts/Ad/NativeAndBannerController.h"
#include "Vantro/Scripts/Ad/VantroSDKAdapter.h"
#include "Vantro/Scripts/Event/VTADEvent.h"
#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/Tool/StaticOnlineParams.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/EventLog.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "shell/ConstStringKey.h"
#include "shell/CryptoPrefs.h"

using engine::Prefs;
using shell::ConstStringKey;
using shell::CryptoPrefs;

namespace vantro {

using Video = VantroVideoStatus;
using Inter = VantroIntersitialStatus;

namespace {

constexpr const char* kRepeatedCallback = "VantroVideo:禁止多次回调！";
constexpr const char* kCheater = "作弊用户";
constexpr double kLoadStep = 2.0;

size_t Index(Video s) {
    return static_cast<size_t>(s);
}
size_t Index(Inter s) {
    return static_cast<size_t>(s);
}

// Holds the current callback next to the subscription that feeds it, so replacing the callback
// leaves the subscription alone.
struct WXTokenListener {
    std::function<void(const std::string&)> callback;
    SdkMessages::Subscription subscription;
};

void DeliverToken(const std::string& token);

// The first call subscribes, which happens with the first GetReceiveWXToken; a token message sent
// before that does not reach DeliverToken.
WXTokenListener& TokenListener() {
    // Subscribed while the listener is built, so that the message registry outlives it at the
    // end of the thread.
    thread_local WXTokenListener listener{
        nullptr, SdkMessages::Subscribe(SdkMessageNames::kReceiveWXToken, DeliverToken)};
    return listener;
}

void DeliverToken(const std::string& token) {
    // Copied: the listener may replace itself while it runs.
    auto callback = TokenListener().callback;
    if (callback)
        callback(token);
}

void RecordStatus(const char* kind, const char* status, const std::string& place) {
    engine::EventLog::Record({{"ad", {{"kind", kind}, {"status", status}, {"place", place}}}});
}

}  // namespace

thread_local bool VantroAdManager::showOnlineEarning = true;
thread_local bool VantroAdManager::showProductionEnvironment = true;

void VantroAdManager::RefreshSwitches() {
    showOnlineEarning = StaticOnlineParams::OnlineEarning.IsOn();
    showProductionEnvironment = StaticOnlineParams::ProductionEnvironment.IsOn();
}

// A missing "AFSwitch" reads as 1, so a user counts as flagged only once 0 has been stored.
bool VantroAdManager::IsCheater() {
    return Prefs::GetInt("AFSwitch", 1) == 0;
}

void VantroAdManager::Awake() {
    VantroSingleton::Awake();
    // A second instance stops here, otherwise each delivery would be handled twice.
    if (Existing() != this)
        return;
    subscriptions_.push_back(
        SdkMessages::Subscribe(SdkMessageNames::kReceiveExtraData, ReceiveExtraData));
}

// Parsing here is only a check and does not throw: broken text gives a discarded value, which is
// not an object. Valid JSON of another kind, such as an array, is logged as well.
void VantroAdManager::ReceiveExtraData(const std::string& json) {
    // The last delivery wins even when it cannot be read: its parameters then read as their
    // defaults, rather than as what an earlier delivery said.
    if (!nlohmann::json::parse(json, nullptr, false).is_object())
        LogTool::Error(
            "online parameters are not a JSON object; every parameter reads as its "
            "default: " +
            json);
    VantroOnlineParam::Store(json);
    // Must follow Store, because the switches are read from the stored parameters.
    RefreshSwitches();
}

void VantroAdManager::GetReceiveWXToken(std::function<void(const std::string& token)> callback) {
    TokenListener().callback = std::move(callback);
}

void VantroAdManager::InitAd() {
    if (m_initialized)
        return;
    // Set before the work below, so a repeated call neither counts the launch again nor starts a
    // second load sequence.
    m_initialized = true;
    int launches = CryptoPrefs::GetInt(kLaunchCount, 0);
    // The count stops at the limit: 0 becomes 1, 3 becomes 4, and 4 is no longer written.
    if (launches < kLaunchCountLimit)
        CryptoPrefs::SetInt(kLaunchCount, launches + 1);
    VTADEvent::CheckSecondDayLaunch();
    // An adapter assigned beforehand is kept, so another implementation can be put in place before
    // InitAd.
    if (!adapter)
        adapter = std::make_unique<VantroSDKAdapter>();
    // Has to come before the load sequence, which uses the adapter at once. The callback marks an
    // interstitial as loaded for the retry logic in ShowInterstitial.
    adapter->Init([this] { boolInterReady = 1; });
    gameObject->StartTask(LoadSequence(this));
}

engine::Task VantroAdManager::LoadSequence(VantroAdManager* self) {
    self->adapter->LoadBanner();
    co_await engine::Wait(kLoadStep);
    self->adapter->LoadVideo();
    co_await engine::Wait(kLoadStep);
    self->LoadNative();
    self->adapter->LoadInterstitial(ConstStringKey::VANTRO_SDK_INTERID());
    co_await engine::Wait(kLoadStep);
}

// Does not check the adapter, so callers must have one. The default size applies unless a
// NativeAndBannerController exists to supply its own.
void VantroAdManager::LoadNative() {
    int width = kDefaultNativeWidth, height = kDefaultNativeHeight;
    if (NativeAndBannerController* controller = NativeAndBannerController::Existing())
        controller->NativeSize(width, height);
    adapter->LoadNative(width, height);
}

// Answers at once with FAIL, NONET or NOREADY when nothing can be shown; otherwise the statuses
// arrive later through OnVideoStatus. The callback may be empty.
void VantroAdManager::ShowVideo(VideoCallback callback, const VantroVideoPlace& place) {
    if (IsCheater()) {
        if (callback)
            callback(Video::FAIL);
        LogTool::Error(kCheater);
        return;
    }
    VantroAnalyticsManager::DesignEvent("Ad", "Click", place.ClickPlace);
    // Allows every status again for this request. The flags belong to the manager, not to the
    // request, so they describe the latest one only.
    callbackFlg.fill(1);
    if (adapter && adapter->IsReadyVideo()) {
        // Opened before the adapter is called, so that this show's impression message finds 0. A 1
        // left by the previous show would suppress the report.
        Prefs::SetInt(VanTroAdverManager::kRVShowLock, 0);
        adapter->ShowVideo(place.ShowPlace, [this, callback, place](Video status) {
            OnVideoStatus(status, callback, place);
        });
        return;
    }
    const Video status = engine::Device::Get().networkReachable ? Video::NOREADY : Video::NONET;
    if (status == Video::NOREADY)
        LogTool::Log("Vantro: Don't show Video for hasAdReady is NO");
    RecordStatus("video", VantroVideoStatusName(status), place.ClickPlace);
    if (callback)
        callback(status);
    // Asks for a video after answering the caller, so that a later click may find one ready.
    if (adapter)
        adapter->LoadVideo();
}

// Lets each status through once. For a finished video, SHOW pauses the sound, CLOSE resumes it and
// loads the next video, and SUCCESS then goes to the caller.
void VantroAdManager::OnVideoStatus(Video status, const VideoCallback& callback,
                                    const VantroVideoPlace& place) {
    if (callbackFlg[Index(status)] != 1) {
        LogTool::Error(std::string(kRepeatedCallback) + " " + VantroVideoStatusName(status));
        return;
    }
    callbackFlg[Index(status)] = 0;
    // Either result closes both flags: after SUCCESS, a CANCEL is logged and dropped, so a caller
    // cannot get both.
    if (status == Video::SUCCESS || status == Video::CANCEL) {
        callbackFlg[Index(Video::SUCCESS)] = 0;
        callbackFlg[Index(Video::CANCEL)] = 0;
    }
    switch (status) {
        case Video::SHOW:
            VantroAnalyticsManager::DesignEvent("Ad", "Show", place.ClickPlace);
            engine::Audio::SetPaused(true);
            VTADEvent::RewardVideoShown();
            break;
        case Video::FAIL:
            engine::Audio::SetPaused(false);
            break;
        case Video::CLOSE:
            engine::Audio::SetPaused(false);
            adapter->LoadVideo();
            break;
        default:
            break;
    }
    RecordStatus("video", VantroVideoStatusName(status), place.ClickPlace);
    if (callback)
        callback(status);
}

// The callback gets FAIL at once when the user is flagged or no interstitial is ready. When the
// tip is on, the show waits until InterTipPopup runs the function given to it.
void VantroAdManager::ShowInterstitial(InterCallback callback, const std::string& interId,
                                       const std::string& position) {
    if (IsCheater()) {
        if (callback)
            callback(Inter::FAIL);
        LogTool::Error(kCheater);
        return;
    }
    if (adapter && adapter->IsReadyInterstitial(interId)) {
        // Counted when the show is accepted, before the tip popup, and not when the advert
        // appears.
        Prefs::SetInt(kShowInterCount, Prefs::GetInt(kShowInterCount, 0) + 1);
        if (StaticOnlineParams::InterTip.IsOn()) {
            InterTipPopup::Show([this, callback, interId, position] {
                ShowInterstitialNow(callback, interId, position);
            });
            return;
        }
        ShowInterstitialNow(std::move(callback), interId, position);
        return;
    }
    RecordStatus("interstitial", VantroIntersitialStatusName(Inter::FAIL), position);
    if (callback)
        callback(Inter::FAIL);
    // A load is already on its way while both are set: spend one of the checks instead.
    if (boolInterReady != 0 && boolInterReadyCheck != 0) {
        --boolInterReadyCheck;
        return;
    }
    boolInterReadyCheck = 2;
    if (adapter)
        adapter->LoadInterstitial(interId);
}

void VantroAdManager::ShowInterstitialNow(InterCallback callback, const std::string& interId,
                                          const std::string& position) {
    interCallbackFlg.fill(1);
    // Uses up the loaded mark before showing; the adapter's load callback sets it to 1 again.
    boolInterReady = 0;
    adapter->ShowInterstitial(interId, position, [this, callback, interId, position](Inter status) {
        OnInterStatus(status, callback, interId, position);
    });
}

// Handles SHOW apart from FAIL and CLOSE, which share one ending: resume the sound, tell the
// caller, then load the same interstitial id again.
void VantroAdManager::OnInterStatus(Inter status, const InterCallback& callback,
                                    const std::string& interId, const std::string& position) {
    if (interCallbackFlg[Index(status)] != 1) {
        LogTool::Error(std::string(kRepeatedCallback) + " " + VantroIntersitialStatusName(status));
        return;
    }
    interCallbackFlg[Index(status)] = 0;
    RecordStatus("interstitial", VantroIntersitialStatusName(status), position);
    if (status == Inter::SHOW) {
        if (callback)
            callback(status);
        VantroAnalyticsManager::DesignEvent("Ad", "InterShow", position);
        engine::Audio::SetPaused(true);
        VTADEvent::InterstitialShown();
        return;
    }
    // Resumed before the callback, so the caller's code already runs with sound on.
    engine::Audio::SetPaused(false);
    if (callback)
        callback(status);
    adapter->LoadInterstitial(interId);
}

void VantroAdManager::ShowBanner() {
    if (IsCheater()) {
        LogTool::Error(kCheater);
        return;
    }
    if (!adapter || !adapter->IsReadyBanner()) {
        LogTool::Log("vantroAds.IsReadyBanner() = false ");
        return;
    }
    // As with the video, the lock must be open before the show for the impression to be reported.
    Prefs::SetInt(VanTroAdverManager::kBNShowLock, 0);
    adapter->ShowBanner();
}

void VantroAdManager::HideBanner() {
    if (adapter)
        adapter->HideBanner();
}

void VantroAdManager::ShowNative(int x, int y, int width, int height) {
    if (IsCheater()) {
        LogTool::Error(kCheater);
        return;
    }
    if (!adapter || !adapter->IsReadyNative()) {
        LogTool::Log("vantroAds.IsReadyNative() = false ");
        return;
    }
    Prefs::SetInt(VanTroAdverManager::kNAShowLock, 0);
    adapter->ShowNative(x, y, width, height);
}

// With clean false the next native advert is requested right after hiding; with clean true none is
// loaded.
void VantroAdManager::HideNative(bool clean) {
    if (!adapter)
        return;
    adapter->HideNative();
    if (!clean)
        LoadNative();
}

}  // namespace vantro
