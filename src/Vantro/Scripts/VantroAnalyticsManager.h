#pragma once
#include <string>

#include "Vantro/Scripts/Ad/ADListenerJson.h"
#include "Vantro/Scripts/Tool/VantroSingleton.h"
#include "Vantro/Scripts/VantroLogType.h"
#include "Vantro/Scripts/VolcanoReYunJson.h"

namespace vantro {

// The analytics facade of the run: design events (GameAnalytics and the maker's own event log),
// Volcano Engine and ReYun events through the native SDK, Adjust token events, and the start
// of the three outside services.
class VantroAnalyticsManager : public VantroSingleton<VantroAnalyticsManager> {
  public:
    static constexpr const char* kObjectName = "VantroAnalyticsManager";

    // The services design events go to: GA and the maker's log.
    int _logType = VantroLogType::GA | VantroLogType::VantroSdk;
    // Where the next advert is shown (set by the game before each advert).
    std::string Event_Come;
    // "Reward", "Banner" or "Native" (set by the native listener).
    std::string Event_AdType;

    // Starts Umeng's online configuration, GameAnalytics and Adjust.
    void Init();

    // A design event "sort:type:position[:extra]"; with onlyFirst it is sent once per
    // installation.
    static void DesignEvent(const std::string& sort, const std::string& type,
                            const std::string& position, bool onlyFirst = false,
                            const std::string& extra = "");
    // The main page shown (the game scene at start, with the level number).
    static void App_Fun_Show(const std::string& extras);
    // A level ended ("LevelSuccess" / "LevelFail", with the level number).
    static void App_Operation(const std::string& from, const std::string& extras);
    static void analytics_login2();
    // An advert impression or click with its impression record.
    static void APP_Ads_Show(const ADListenerJson& adSource);
    static void APP_Ads_Click(const ADListenerJson& adSource);
    // The two channels.
    static void Volcano(const VolcanoReYunJson& json);
    static void Volcano_Server(const std::string& jsonText);
    static void ReYun(const VolcanoReYunJson& json);
    // Tracks one Adjust event (nothing for an empty token).
    static void AdjustLogEventToken(const std::string& token);
    // ReYun token events are not sent by this build.
    static void ReyunLogEventToken(const std::string& token);

  private:
    static void setEvent(const std::string& eventname, nlohmann::ordered_json values);
    static VolcanoReYunJson AdsRecord(const char* eventname, const ADListenerJson& adSource);
};

}  // namespace vantro
