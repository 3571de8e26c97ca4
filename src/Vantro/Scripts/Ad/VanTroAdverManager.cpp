/*
 * Subscribes to the SDK's advert messages and turns them into analytics reports, log lines and
 * status callbacks. Each message arrives as one string, which is a JSON record, an error text or a
 * result flag depending on the message. Opened and clicked records go to ReportOpened and
 * ReportClick, while statuses go to the callbacks in listeners_. The show locks live in Prefs and
 * are shared with VantroAdManager, which sets one to 0 before each show.
 */
#include "Vantro/Scripts/Ad/VanTroAdverManager.h"

#include <optional>

#include "Vantro/Scripts/Ad/ADListenerJson.h"
#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "engine/DecimalText.h"
#include "engine/Prefs.h"

namespace vantro {

namespace names = SdkMessageNames;
using engine::Prefs;

// The receivers capture this and read listeners_ when a message arrives, so the object must stay
// at its address while subscribed. An unset callback is skipped.
VanTroAdverManager::VanTroAdverManager(Listeners listeners) : listeners_(std::move(listeners)) {
    auto video = [this](VantroVideoStatus s) {
        if (listeners_.video)
            listeners_.video(s);
    };
    auto inter = [this](VantroIntersitialStatus s) {
        if (listeners_.interstitial)
            listeners_.interstitial(s);
    };
    // The report comes before the status, so the impression is recorded before the caller's code
    // runs on SHOW.
    Listen(names::kRewardStarted, [video](const std::string& json) {
        ReportOpened(json, kRVShowLock, "Reward", true);
        video(VantroVideoStatus::SHOW);
    });
    // One message gives two statuses: "1" yields CLOSE then SUCCESS, any other text CLOSE then
    // CANCEL. CLOSE goes first, so the sound is resumed and the next load requested before the
    // caller handles the result.
    Listen(names::kRewardClosed, [video](const std::string& arg) {
        video(VantroVideoStatus::CLOSE);
        video(arg == "1" ? VantroVideoStatus::SUCCESS : VantroVideoStatus::CANCEL);
    });
    Listen(names::kRewardPlayFailed, [video](const std::string& error) {
        LogTool::Error("rewarded video failed to play: " + error);
        video(VantroVideoStatus::FAIL);
    });
    Listen(names::kRewardClicked, [](const std::string& json) { ReportClick(json, "Reward"); });
    Listen(names::kRewardLoaded, [](const std::string&) { LogTool::Log("rewarded video loaded"); });
    Listen(names::kRewardLoadFailed,
           [](const std::string& error) { LogTool::Log("rewarded video load failed: " + error); });

    Listen(names::kInterShown,
           [inter](const std::string&) { inter(VantroIntersitialStatus::SHOW); });
    Listen(names::kInterPlayFailed, [inter](const std::string& error) {
        LogTool::Error("interstitial failed to play: " + error);
        inter(VantroIntersitialStatus::FAIL);
    });
    Listen(names::kInterClosed,
           [inter](const std::string&) { inter(VantroIntersitialStatus::CLOSE); });
    // This callback carries no interstitial id: the listener learns only that a load has finished.
    Listen(names::kInterLoaded, [this](const std::string&) {
        if (listeners_.interstitialLoaded)
            listeners_.interstitialLoaded();
    });
    Listen(names::kInterLoadFailed,
           [](const std::string& error) { LogTool::Log("interstitial load failed: " + error); });

    Listen(names::kBannerOpened,
           [](const std::string& json) { ReportOpened(json, kBNShowLock, "Banner", false); });
    Listen(names::kBannerClicked, [](const std::string& json) { ReportClick(json, "Banner"); });
    Listen(names::kBannerLoaded, [](const std::string&) { LogTool::Log("banner loaded"); });
    Listen(names::kBannerLoadFailed,
           [](const std::string& error) { LogTool::Log("banner load failed: " + error); });

    Listen(names::kNativeOpened,
           [](const std::string& json) { ReportOpened(json, kNAShowLock, "Native", false); });
    Listen(names::kNativeClicked, [](const std::string& json) { ReportClick(json, "Native"); });
    Listen(names::kNativeLoaded, [](const std::string&) { LogTool::Log("native advert loaded"); });
    Listen(names::kNativeLoadFailed,
           [](const std::string& error) { LogTool::Log("native advert load failed: " + error); });
}

// Keeps the subscription in subscriptions_, so it is held as long as this object.
void VanTroAdverManager::Listen(const char* message,
                                std::function<void(const std::string&)> receiver) {
    subscriptions_.push_back(SdkMessages::Subscribe(message, std::move(receiver)));
}

void VanTroAdverManager::ReportOpened(const std::string& json, const char* lock, const char* adType,
                                      bool storePrice) {
    // A lock of 0, or one never stored, is open. An empty record returns before the lock is taken,
    // so a later message with a record can still be reported.
    if (json.empty() || Prefs::GetInt(lock, 0) != 0)
        return;
    // Taken before parsing: a record that is not JSON uses up the lock too, and a second message
    // for the same show is ignored.
    Prefs::SetInt(lock, 1);
    VantroAnalyticsManager::Instance()->Event_AdType = adType;
    std::optional<ADListenerJson> record = ADListenerJson::Parse(json);
    if (!record) {
        LogTool::Error(std::string("impression record of ") + adType + " is not JSON: " + json);
        return;
    }
    // Only the rewarded video passes storePrice; banner and native impressions leave the stored
    // price as it was.
    if (storePrice) {
        const std::string& text = record->price_int;
        // When the text is not a number the earlier stored price stays, and the impression is
        // still reported below.
        if (std::optional<float> price = engine::DecimalText::ParseFloat(text))
            Prefs::SetFloat(kGetECPMValue, *price);
        else
            LogTool::Error("impression price_int is not a number: " + text);
    }
    VanTroCurrentcyAdSingle().showReportAdInfo2Finder(json);
    VantroAnalyticsManager::APP_Ads_Show(*record);
}

// Has no lock, so two click messages during one show make two reports.
void VanTroAdverManager::ReportClick(const std::string& json, const char* adType) {
    VantroAnalyticsManager::Instance()->Event_AdType = adType;
    std::optional<ADListenerJson> record = ADListenerJson::Parse(json);
    if (!record) {
        LogTool::Error(std::string("click record of ") + adType + " is not JSON: " + json);
        return;
    }
    VantroAnalyticsManager::APP_Ads_Click(*record);
}

}  // namespace vantro
