/*
 * Checks which analytics services each report of the manager reaches and with what content.
 * AdsTestRun supplies the app and the simulated SDK, the manager is called, and the records in the
 * engine's event log are taken and sorted by Take into the lists of a Sent. Taking empties the
 * log, so tests first take and discard what start-up recorded, then make their calls, then take
 * again. Errors and plain log lines are looked up in the run instead.
 */
#include "Vantro/Scripts/VantroAnalyticsManager.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/AdsTestRun.h"
#include "Vantro/Scripts/Impression.h"
#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "engine/EventLog.h"
#include "engine/World.h"
#include "shell/DynamicStringsKey.h"
#include "support/ScratchDir.h"

using shell::DynamicStringsKey;
using vantro::ADListenerJson;
using vantro::Impression;
using vantro::NativeSdk;
using vantro::VantroAnalyticsManager;
using vantro::VantroLogType;

using Json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;

namespace {

// The design names GameAnalytics got and the maker's event-log calls, from the records.
struct Sent {
    Strings design;
    Strings vantro;
    Strings umeng;
    std::vector<Json> calls;  // every {"sdk":…} record
};

// A record can land in more than one list: a vantroEventLog call is kept whole in calls and also
// as a joined line in vantro.
Sent Take() {
    Sent s;
    for (const auto& r : engine::EventLog::Take()) {
        if (r.contains("analytics") && r["analytics"].contains("design"))
            s.design.push_back(r["analytics"]["design"]);
        // The empty default covers analytics records without a service. Umeng records that carry
        // no event name are passed over.
        if (r.contains("analytics") && r["analytics"].value("service", "") == "Umeng" &&
            r["analytics"].contains("event"))
            s.umeng.push_back(r["analytics"]["event"]);
        if (r.contains("sdk")) {
            s.calls.push_back(r);
            if (r["sdk"] == "vantroEventLog") {
                std::string line;
                // Joins the arguments with "|", so "Basic", "Pre_start", "Pre_start" and an empty
                // extra become "Basic|Pre_start|Pre_start|". No separator is written while the
                // line is still empty, so a leading empty argument leaves no trace.
                for (const auto& a : r["args"])
                    line += (line.empty() ? "" : "|") + a.get<std::string>();
                s.vantro.push_back(line);
            }
        }
    }
    return s;
}

// Gives the arguments of the first call to that method, or a null JSON value if there was none,
// which tests use to show that a service was not called.
Json CallArgs(const Sent& s, const std::string& method) {
    for (const auto& c : s.calls)
        if (c["sdk"] == method)
            return c["args"];
    return nullptr;
}

}  // namespace

TEST(VantroAnalyticsManager, DesignEventNamesAndTheirServices) {
    struct Case {
        const char *sort, *type, *position, *extra;
        const char* name;
        const char* vantro;  // nullptr: not sent, an error line instead
    };
    // An empty extra adds no colon to the name, while an empty position still leaves its own, as
    // in "Ad:Click:". The last two cases lack a position or a sort: the design event still goes
    // out, but the maker's log gets an error line in its place.
    const Case cases[] = {
        {"Basic", "Pre_start", "Pre_start", "", "Basic:Pre_start:Pre_start",
         "Basic|Pre_start|Pre_start|"},
        {"Ad", "Click", "here", "x", "Ad:Click:here:x", "Ad|Click|here|x"},
        {"Ad", "Click", "", "", "Ad:Click:", nullptr},
        {"", "Show", "p", "", ":Show:p", nullptr},
    };
    for (const Case& c : cases) {
        AdsTestRun run;
        // Creates the manager before the log is emptied, so that records of its creation are not
        // mistaken for the event under test.
        VantroAnalyticsManager::Instance();
        engine::EventLog::Take();
        VantroAnalyticsManager::DesignEvent(c.sort, c.type, c.position, false, c.extra);
        Sent s = Take();
        EXPECT_EQ(s.design, Strings{c.name}) << c.name;
        EXPECT_EQ(s.vantro, c.vantro ? Strings{c.vantro} : Strings{}) << c.name;
        EXPECT_EQ(run.HasError(std::string("Error sort=") + c.sort + " type=" + c.type +
                               " position=" + c.position),
                  c.vantro == nullptr)
            << c.name;
        EXPECT_TRUE(s.umeng.empty()) << "Umeng is not among the log types";
    }
}

TEST(VantroAnalyticsManager, WithoutANativeSideTheMakersLogIsAnError) {
    AdsTestRun run;
    // Removes the simulated SDK that the run installed. Only the maker's log depends on it, so the
    // design event is still recorded.
    NativeSdk::Use(nullptr);
    engine::EventLog::Take();
    VantroAnalyticsManager::DesignEvent("Basic", "Pre_start", "Pre_start");
    Sent s = Take();
    EXPECT_EQ(s.design, Strings{"Basic:Pre_start:Pre_start"});
    EXPECT_TRUE(s.vantro.empty());
    EXPECT_TRUE(run.HasError("Error:_currAdSigle==null 无法上报打点"));
}

TEST(VantroAnalyticsManager, OtherLogTypeBitsReachUmengAndWarnForAdjust) {
    AdsTestRun run;
    // The log types are bits in a mask. Assigning these two replaces the former set, which is why
    // design and the maker's log stay empty below.
    VantroAnalyticsManager::Instance()->_logType = VantroLogType::Umeng | VantroLogType::Adjust;
    engine::EventLog::Take();
    VantroAnalyticsManager::DesignEvent("Ad", "Click", "short");
    // "Ad:Click:" has 9 characters, so this name is 49 long and over Umeng's limit, while
    // "Ad:Click:short" with 14 passes.
    VantroAnalyticsManager::DesignEvent("Ad", "Click", std::string(40, 'p'));
    Sent s = Take();
    EXPECT_EQ(s.umeng, Strings{"Ad:Click:short"});
    EXPECT_TRUE(s.design.empty());
    EXPECT_TRUE(s.vantro.empty());
    // Adjust complains about both events, whatever their length.
    EXPECT_EQ(run.CountErrors("Adjust dont have DesignEvent"), 2u);
    EXPECT_TRUE(run.HasError("Error Umeng str.Length>=40"));
}

TEST(VantroAnalyticsManager, AnOnlyFirstEventFiresOncePerInstallationAcrossRestarts) {
    ScratchDir dir;
    for (int launch = 0; launch < 3; ++launch) {
        // The launches share one data directory, which is where the memory of the first firing has
        // to survive. Each run ends with its turn of the loop, before the next launch starts.
        AdsTestRun run(dir.Str());
        engine::EventLog::Take();
        VantroAnalyticsManager::DesignEvent("Guide", "Step", "1", true);
        VantroAnalyticsManager::DesignEvent("Guide", "Step", "1", true);
        // Of the six calls in three launches only the very first sends an event.
        EXPECT_EQ(Take().design.size(), launch == 0 ? 1u : 0u) << launch;
        EXPECT_TRUE(run.HasLine("Guide:Step:1  not first "));
    }
}

TEST(VantroAnalyticsManager, LevelEventsGoToVolcanoAndReYun) {
    AdsTestRun run;
    VantroAnalyticsManager::Instance();
    engine::EventLog::Take();
    VantroAnalyticsManager::App_Operation("LevelSuccess", "3");
    Sent s = Take();
    // The argument is itself JSON text, so it is parsed a second time. With ordered_json the dump
    // below also checks the order of the members.
    Json volcano = Json::parse(CallArgs(s, "reportRangersAppLogEventMap")[0].get<std::string>());
    EXPECT_EQ(
        volcano.dump(),
        R"([{"eventname":"App_Operation","values":{"name":"PlayGame","from":"LevelSuccess","extras":"3"}}])");
    Json reyun = CallArgs(s, "reyunKeyEvent");
    EXPECT_EQ(reyun[0], "event_15");
    Json values = Json::parse(reyun[1].get<std::string>());
    // ryattrs holds the event's values once more as JSON text inside the JSON, so it is compared
    // as a string. The values also stand beside it as members of their own, next to the five from
    // the device info.
    EXPECT_EQ(values["ryattrs"], R"({"name":"PlayGame","from":"LevelSuccess","extras":"3"})");
    EXPECT_EQ(values["from"], "LevelSuccess");
    for (const char* key : {"ver", "dtu", "ssid", "bd_did", "a_uuid"})
        EXPECT_TRUE(values.contains(key)) << key;

    VantroAnalyticsManager::App_Fun_Show("4");
    s = Take();
    volcano = Json::parse(CallArgs(s, "reportRangersAppLogEventMap")[0].get<std::string>());
    // This report has no "from" member, yet it goes to ReYun under the same key as the level
    // event.
    EXPECT_EQ(volcano[0]["values"].dump(), R"({"name":"MainPage","extras":"4"})");
    EXPECT_EQ(CallArgs(s, "reyunKeyEvent")[0], "event_15");

    VantroAnalyticsManager::analytics_login2();
    s = Take();
    EXPECT_EQ(CallArgs(s, "reportRangersAppLogEventMap")[0],
              R"([{"eventname":"analytics_login2","values":{"type":"login"}}])");
    // The login report goes to one service only; a null value here means that ReYun was not
    // called.
    EXPECT_TRUE(CallArgs(s, "reyunKeyEvent").is_null());
}

TEST(VantroAnalyticsManager, AdvertReportsCarryThePlacementAndTheImpression) {
    AdsTestRun run;
    VantroAnalyticsManager* manager = VantroAnalyticsManager::Instance();
    // The placement and the advert type are read from the manager, not passed with the report, so
    // they must be set before it is made. They become the first two arguments, and the
    // impression's fields follow.
    manager->Event_Come = "LevelEnvelopeReward";
    manager->Event_AdType = "Reward";
    ADListenerJson impression{"src", "pangle", "31", "31.50", "CNY"};
    engine::EventLog::Take();
    VantroAnalyticsManager::APP_Ads_Show(impression);
    VantroAnalyticsManager::APP_Ads_Click(impression);
    Sent s = Take();
    EXPECT_EQ(CallArgs(s, "report_ad_show"),
              Json({"LevelEnvelopeReward", "Reward", "src", "pangle", "31", "31.50", "CNY"}));
    // A click carries only the first four values; price and currency belong to the showing.
    EXPECT_EQ(CallArgs(s, "report_ad_click"),
              Json({"LevelEnvelopeReward", "Reward", "src", "pangle"}));
    EXPECT_TRUE(CallArgs(s, "reportRangersAppLogEventMap").is_null());
}

TEST(VantroAnalyticsManager, AdjustTokensAreTrackedUnlessEmpty) {
    AdsTestRun run;
    engine::EventLog::Take();
    VantroAnalyticsManager::AdjustLogEventToken("abc123");
    VantroAnalyticsManager::AdjustLogEventToken("");
    VantroAnalyticsManager::ReyunLogEventToken("event_4");
    int tracked = 0;
    for (const auto& r : engine::EventLog::Take())
        tracked += r.contains("analytics") && r["analytics"].value("event", "") == "abc123";
    EXPECT_EQ(tracked, 1);
    EXPECT_TRUE(run.HasLine("Vantro LogEventWithLabel Adjust: abc123"));
}

TEST(VantroAnalyticsManager, InitStartsTheThreeServicesWithoutShowingSecrets) {
    AdsTestRun run;
    engine::EventLog::Take();
    VantroAnalyticsManager::Instance()->Init();
    run.App().Step();
    const DynamicStringsKey* strings = DynamicStringsKey::Instance();
    ASSERT_NE(strings, nullptr);
    const std::string secret = strings->GA_secretKey;
    // The search below proves something only when there is a text to look for.
    ASSERT_FALSE(secret.empty());
    Strings services;
    bool attribution = false;
    for (const auto& r : engine::EventLog::Take()) {
        std::string text = r.dump();
        EXPECT_EQ(text.find(secret), std::string::npos);
        if (r.contains("analytics") && r["analytics"].contains("service"))
            services.push_back(r["analytics"]["service"]);
        attribution |= r.contains("sdk") && r["sdk"] == "ReceiveAdJustData";
    }
    // One record with a service name for each start, in the order in which Init starts them.
    EXPECT_EQ(services, (Strings{"Umeng", "GameAnalytics", "Adjust"}));
    EXPECT_TRUE(attribution);
}

TEST(VantroAnalyticsManager, ASecondManagerIsReportedAndTheFirstStays) {
    AdsTestRun run;
    VantroAnalyticsManager* first = VantroAnalyticsManager::Instance();
    // Instance made this object itself; the test has not created one by that name.
    EXPECT_EQ(first->gameObject->name, "VantroAnalyticsManager");
    engine::World::Get().Create("Other")->AddComponent<VantroAnalyticsManager>();
    EXPECT_EQ(VantroAnalyticsManager::Instance(), first);
    bool warned = false;
    for (const auto& l : run.lines)
        warned |= l.find(
                      "A VantroAnalyticsManager object already exists in this scene - you "
                      "should never have more than one per scene!") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST(VantroAnalyticsManager, AnImpressionElementReportsEachShowing) {
    AdsTestRun run;
    engine::GameObject* obj = engine::World::Get().Create("Panel");
    // Made inactive before the component is added, so that sort and position are filled in before
    // the first showing.
    obj->SetActive(false);
    auto* impression = obj->AddComponent<Impression>();
    impression->sort = "Hongbao";
    impression->position = "Level";
    engine::EventLog::Take();
    obj->SetActive(true);
    obj->SetActive(false);
    obj->SetActive(true);
    // Each of the two activations reports once; hiding the panel in between reports nothing.
    EXPECT_EQ(Take().design, (Strings{"Hongbao:Impression:Level", "Hongbao:Impression:Level"}));
}
