/*
 * Sends the game's analytics to GameAnalytics, Umeng, Adjust and the native SDK, and starts the
 * first three in Init. DesignEvent picks its services from the _logType bits, while the named
 * events build a VolcanoReYunJson and pass it to Volcano, ReYun or both. Those two channels and
 * the advert reports also write a local AnalyticsRecord before calling the native bridge. Advert
 * reports read Event_Come and Event_AdType from the singleton, so both must be set before the
 * report is made.
 */
#include "Vantro/Scripts/VantroAnalyticsManager.h"

#include "Vantro/Scripts/AnalyticsClients.h"
#include "Vantro/Scripts/AnalyticsRecord.h"
#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Utf16.h"
#include "shell/ConstStringKey.h"
#include "shell/CryptoPrefs.h"
#include "shell/DynamicStringsKey.h"

using shell::ConstStringKey;
using shell::CryptoPrefs;
using shell::DynamicStringsKey;

namespace vantro {

using Json = nlohmann::ordered_json;

namespace {

// A name must be shorter than this: 39 characters are sent, 40 are refused with an error in the
// log.
constexpr size_t kUmengNameLimit = 40;

// DesignEvent is static and may run while no manager exists. The fallback repeats the default of
// _logType, so the two must be changed together.
int LogType() {
    VantroAnalyticsManager* manager = VantroAnalyticsManager::Existing();
    return manager ? manager->_logType : (VantroLogType::GA | VantroLogType::VantroSdk);
}

}  // namespace

void VantroAnalyticsManager::Init() {
    AnalyticsClients::Umeng().InitOnlineConfig();
    // Without the strings object the keys stay empty, yet GameAnalytics and Adjust are still
    // started.
    const DynamicStringsKey* strings = DynamicStringsKey::Instance();
    std::string gameKey = strings ? strings->GA_gameKey : std::string();
    std::string secretKey = strings ? strings->GA_secretKey : std::string();
    const std::string& build = engine::Device::Get().versionName;
    AnalyticsClients::GameAnalytics().Initialize(build, gameKey, secretKey);
    engine::Log::Debug("GameAnalytics gameKey=" + gameKey + " build=" + build);

    IAdjustClient& adjust = AnalyticsClients::Adjust();
    std::string imei = adjust.GetImei();
    std::string oaid = adjust.GetOaid();
    LogTool::Log("Adjust imei=" + imei + " oaid=" + oaid);
    AdjustStartConfig config;
    config.appToken = strings ? strings->ADJUST_APP_TOKEN : std::string();
    config.environment = "production";
    config.suppressLogs = true;
    config.secretId = ConstStringKey::ADJUST_APP_SECRET();
    config.info1 = ConstStringKey::ADJUST_APP_INFO1();
    config.info2 = ConstStringKey::ADJUST_APP_INFO2();
    config.info3 = ConstStringKey::ADJUST_APP_INFO3();
    config.info4 = ConstStringKey::ADJUST_APP_INFO4();
    // Captures nothing and makes its own bridge, so the callback doesn't depend on this manager
    // still being alive when an attribution arrives.
    config.attributionChanged = [](const VantroAdjustAttribution& attribution) {
        VanTroCurrentcyAdSingle().ReceiveAdJustData(attribution.ToJson().dump());
    };
    adjust.Start(config);
}

void VantroAnalyticsManager::DesignEvent(const std::string& sort, const std::string& type,
                                         const std::string& position, bool onlyFirst,
                                         const std::string& extra) {
    std::string name = sort + ":" + type + ":" + position;
    if (!extra.empty())
        name += ":" + extra;
    // The key is the full name, extra included: "a:b:c" and "a:b:c:x" each get a first time of
    // their own. The check comes before the services are chosen, so a repeat is held back from all
    // of them.
    if (onlyFirst) {
        if (CryptoPrefs::HasKey(name)) {
            LogTool::Log(name + "  not first ");
            return;
        }
        CryptoPrefs::SetInt(name, 1);
    }
    const int logType = LogType();
    // Adjust takes tokens, not design events, so this bit only logs an error; see
    // AdjustLogEventToken.
    if (logType & VantroLogType::Adjust)
        LogTool::Error("Adjust dont have DesignEvent");
    if ((logType & VantroLogType::GA) && !name.empty())
        AnalyticsClients::GameAnalytics().NewDesignEvent(name);
    if (logType & VantroLogType::VantroSdk) {
        if (sort.empty() || type.empty() || position.empty()) {
            LogTool::Error("Error sort=" + sort + " type=" + type + " position=" + position);
            return;
        }
        // Asked first because the bridge goes straight to NativeSdk::Current().
        if (NativeSdk::Present())
            VanTroCurrentcyAdSingle().vantroEventLog(sort, type, position, extra);
        else
            LogTool::Error("Error:_currAdSigle==null 无法上报打点");
    }
    if ((logType & VantroLogType::Umeng) && !name.empty()) {
        // Characters, not bytes: the limit counts what the player's language counts.
        if (engine::Utf16::CountCharacters(name) < kUmengNameLimit)
            AnalyticsClients::Umeng().Event(name, "");
        else
            LogTool::Error("Error Umeng str.Length>=40");
    }
}

void VantroAnalyticsManager::App_Fun_Show(const std::string& extras) {
    VolcanoReYunJson json;
    json.eventname = "App_Fun_Show";
    json.values = {{"name", "MainPage"}, {"extras", extras}};
    // Volcano must run before the rename below, since both channels share one object: Volcano gets
    // "App_Fun_Show", ReYun gets "event_15" with the same values.
    Volcano(json);
    json.eventname = "event_15";
    ReYun(json);
}

void VantroAnalyticsManager::App_Operation(const std::string& from, const std::string& extras) {
    VolcanoReYunJson json;
    json.eventname = "App_Operation";
    json.values = {{"name", "PlayGame"}, {"from", from}, {"extras", extras}};
    Volcano(json);
    // The same ReYun name as in App_Fun_Show; there the "name" value is "MainPage", here
    // "PlayGame".
    json.eventname = "event_15";
    ReYun(json);
}

// Goes to Volcano only; there is no ReYun event for it.
void VantroAnalyticsManager::analytics_login2() {
    VolcanoReYunJson json;
    json.eventname = "analytics_login2";
    json.values = {{"type", "login"}};
    Volcano(json);
}

// Writes the local record and returns the same values, so what is recorded and what APP_Ads_Show
// or APP_Ads_Click reports can't differ.
VolcanoReYunJson VantroAnalyticsManager::AdsRecord(const char* eventname,
                                                   const ADListenerJson& adSource) {
    VantroAnalyticsManager* self = Instance();
    VolcanoReYunJson json;
    json.eventname = eventname;
    json.values = {{"Come", self->Event_Come},          {"AdType", self->Event_AdType},
                   {"AdSourceId", adSource.AdSourceId}, {"From", adSource.From},
                   {"price_int", adSource.price_int},   {"price_string", adSource.price_string},
                   {"currency", adSource.currency}};
    AnalyticsRecord::Write({{"event", json.eventname}, {"values", json.values}});
    return json;
}

void VantroAnalyticsManager::APP_Ads_Show(const ADListenerJson& adSource) {
    // The keys read below must match those set in AdsRecord. Indexing a missing key would insert
    // null, and converting null to a string throws.
    Json v = AdsRecord("APP_Ads_Show", adSource).values;
    VanTroCurrentcyAdSingle().report_ad_show(v["Come"], v["AdType"], v["AdSourceId"], v["From"],
                                             v["price_int"], v["price_string"], v["currency"]);
}

void VantroAnalyticsManager::APP_Ads_Click(const ADListenerJson& adSource) {
    Json v = AdsRecord("APP_Ads_Click", adSource).values;
    VanTroCurrentcyAdSingle().report_ad_click(v["Come"], v["AdType"], v["AdSourceId"], v["From"]);
}

void VantroAnalyticsManager::Volcano(const VolcanoReYunJson& json) {
    AnalyticsRecord::Write({{"volcano", json.eventname}, {"values", json.values}});
    VanTroCurrentcyAdSingle().reportRangersAppLogEventMap("[" + json.ToJson().dump() + "]");
}

// The caller supplies the finished JSON of an event. Parsing, with exceptions off, serves the
// local record alone: text that doesn't parse is recorded as a plain string. The native side gets
// the original text in brackets either way, so {"a":1} goes out as [{"a":1}].
void VantroAnalyticsManager::Volcano_Server(const std::string& jsonText) {
    Json parsed = Json::parse(jsonText, nullptr, false);
    AnalyticsRecord::Write({{"volcanoServer", parsed.is_discarded() ? Json(jsonText) : parsed}});
    VanTroCurrentcyAdSingle().reportRangersAppLogEventMap("[" + jsonText + "]");
}

void VantroAnalyticsManager::ReYun(const VolcanoReYunJson& json) {
    setEvent(json.eventname, json.values);
}

// Takes the values by copy because it adds to them; the caller's event stays as it was.
void VantroAnalyticsManager::setEvent(const std::string& eventname, Json values) {
    if (!values.is_object())
        values = Json::object();
    // Dumped before anything is added, so "ryattrs" holds just the event's own values, as a string
    // inside the JSON. For {"name":"MainPage","extras":"3"} both fields stay at the top level and
    // appear again as text in "ryattrs"; the device fields added below don't.
    std::string before = values.dump();
    values["ryattrs"] = before;
    VanTroCurrentcyAdSingle bridge;
    std::string info = bridge.getFinderDeviceInfo();
    if (!info.empty()) {
        // Bad JSON gives a discarded value instead of an exception. It isn't an object, so the
        // event is still sent, without device fields.
        Json device = Json::parse(info, nullptr, false);
        if (device.is_object()) {
            // Copies just these fields, and only those present; one already in the values under
            // the same name is overwritten.
            for (const char* key : {"ver", "dtu", "ssid", "bd_did", "a_uuid"})
                if (auto it = device.find(key); it != device.end())
                    values[key] = *it;
        } else {
            LogTool::Error("getFinderDeviceInfo is not a JSON object; ReYun event without it");
        }
    }
    AnalyticsRecord::Write({{"reyun", eventname}, {"values", values}});
    bridge.reyunKeyEvent(eventname, values.dump());
}

void VantroAnalyticsManager::AdjustLogEventToken(const std::string& token) {
    if (token.empty())
        return;
    AnalyticsClients::Adjust().TrackEvent(token);
    LogTool::Log("Vantro LogEventWithLabel Adjust: " + token);
}

void VantroAnalyticsManager::ReyunLogEventToken(const std::string& /*token*/) {}

}  // namespace vantro
