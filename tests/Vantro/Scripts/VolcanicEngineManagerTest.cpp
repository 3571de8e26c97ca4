#include "Vantro/Scripts/VolcanicEngineManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantro/Scripts/AdsTestRun.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "engine/EventLog.h"

using vantro::VanTroCurrentcyAdSingle;
using vantro::VolcanicEngineManager;

using Json = nlohmann::ordered_json;

namespace {

// The ReYun and Volcano Engine calls that one "anas" value produces, as "method args…"; the
// device members of ReYun events are left out (checked on their own below).
std::vector<std::string> CallsFor(const nlohmann::json& anas) {
    // Drops what earlier cases or the start of the run recorded.
    engine::EventLog::Take();
    VolcanicEngineManager::ReportEventMap(anas);
    std::vector<std::string> calls;
    for (const auto& e : engine::EventLog::Take()) {
        // Asking for the device info is recorded as an SDK call too, but it reports no event.
        if (!e.contains("sdk") || e["sdk"] == "getFinderDeviceInfo")
            continue;
        std::string call = e["sdk"];
        for (const auto& a : e["args"]) {
            // With exceptions off, a plain text such as "event_13" gives a discarded value instead
            // of throwing. It is not an object, so it is added unchanged, as is the array sent to
            // Volcano Engine.
            Json parsed = Json::parse(a.get<std::string>(), nullptr, false);
            if (parsed.is_object())
                for (const char* key : {"ver", "dtu", "ssid", "bd_did", "a_uuid"})
                    parsed.erase(key);
            call += " " + (parsed.is_object() ? parsed.dump() : a.get<std::string>());
        }
        calls.push_back(call);
    }
    return calls;
}

}  // namespace

TEST(VolcanicEngineManager, ServerEventsGoToReYunAndVolcanoEngineByName) {
    AdsTestRun run;
    struct Case {
        const char* anas;
        std::vector<std::string> calls;
    };
    // The two server names map to event_13 and event_14 and also go to Volcano Engine. A name
    // already of the form "event_7" goes to ReYun only, and another name such as "level_up" to
    // Volcano Engine only.
    const Case cases[] = {
        {R"([{"event":"server_add_coin","values":{"n":1}}])",
         {R"(reyunKeyEvent event_13 {"n":1,"ryattrs":"{\"n\":1}"})",
          R"(reportRangersAppLogEventMap [{"eventname":"server_add_coin","values":{"n":1}}])"}},
        {R"([{"event":"server_withdraw_create","values":{}}])",
         {R"(reyunKeyEvent event_14 {"ryattrs":"{}"})",
          R"(reportRangersAppLogEventMap [{"eventname":"server_withdraw_create","values":{}}])"}},
        {R"([{"event":"event_7","values":{"a":"b"}}])",
         {R"(reyunKeyEvent event_7 {"a":"b","ryattrs":"{\"a\":\"b\"}"})"}},
        {R"([{"event":"level_up","values":{"l":3}}])",
         {R"(reportRangersAppLogEventMap [{"eventname":"level_up","values":{"l":3}}])"}},
        // The list as the server may send it: a text holding escaped JSON.
        {R"("[{\"event\":\"event_2\",\"values\":{\"k\":\"冲\"}}]")",
         {R"(reyunKeyEvent event_2 {"k":"冲","ryattrs":"{\"k\":\"冲\"}"})"}},
        {R"({"list":[{"event":"event_3","values":{}}],"more":1})",
         {R"(reyunKeyEvent event_3 {"ryattrs":"{}"})"}},
        // A list that does not read as events stops the whole reply's events.
        {R"([{"values":{}}, 5, {"event":"event_1"}])", {}},
        {"[]", {}},
        {"null", {}},
        {R"("")", {}},
        {R"({"event":"event_1"})", {}},
        {R"("[{\"event\":")", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anas);
        EXPECT_EQ(CallsFor(nlohmann::json::parse(c.anas)), c.calls);
    }
    EXPECT_TRUE(run.HasLine("anas:空"));
}

TEST(VolcanicEngineManager, AnEventElementCarriesRyattrsAndTheDeviceMembers) {
    AdsTestRun run;
    // Read in the same run for comparison; the log is emptied afterwards to drop this lookup.
    Json device = Json::parse(VanTroCurrentcyAdSingle().getFinderDeviceInfo());
    engine::EventLog::Take();
    VolcanicEngineManager::ReportEventMap(
        nlohmann::json::parse(R"([{"event":"event_9","values":{"coin":12,"ver":"server"}}])"));
    Json sent;
    int volcano = 0;
    for (const auto& e : engine::EventLog::Take()) {
        if (e.contains("sdk") && e["sdk"] == "reyunKeyEvent") {
            EXPECT_EQ(e["args"][0], "event_9");
            sent = Json::parse(e["args"][1].get<std::string>());
        }
        volcano += e.contains("sdk") && e["sdk"] == "reportRangersAppLogEventMap";
    }
    EXPECT_EQ(volcano, 0);
    EXPECT_EQ(sent["coin"], 12);
    // The text keeps the server's own "ver", while the outer member of that name takes the
    // device's value.
    EXPECT_EQ(sent["ryattrs"], R"({"coin":12,"ver":"server"})");
    // Device members replace members of the same name.
    for (const char* key : {"ver", "dtu", "ssid", "bd_did", "a_uuid"})
        EXPECT_EQ(sent[key], device[key]) << key;
}

TEST(VolcanicEngineManager, UnescapeUndoesTheEscapes) {
    EXPECT_EQ(VolcanicEngineManager::Unescape(R"(a\"b\\c\/d\ne\u51b2\u00e9\x)"),
              "a\"b\\c/d\ne冲éx");
    EXPECT_EQ(VolcanicEngineManager::Unescape(R"(\u12)"), R"(\u12)");
    EXPECT_EQ(VolcanicEngineManager::Unescape("end\\"), "end\\");
}

// A character beyond the Basic Multilingual Plane is escaped as a surrogate pair: it comes back
// as the one character; a half of a pair alone becomes U+FFFD, never invalid UTF-8.
TEST(VolcanicEngineManager, UnescapeJoinsSurrogatePairs) {
    EXPECT_EQ(VolcanicEngineManager::Unescape(R"(a\ud83d\ude00b)"),
              "a\xF0\x9F\x98\x80"
              "b");
    EXPECT_EQ(VolcanicEngineManager::Unescape(R"(\ud83dx)"),
              "\xEF\xBF\xBD"
              "x");
    EXPECT_EQ(VolcanicEngineManager::Unescape(R"(\ude00)"), "\xEF\xBF\xBD");
    EXPECT_EQ(VolcanicEngineManager::Unescape(R"(\ud83d\u0041)"),
              "\xEF\xBF\xBD"
              "A");
    EXPECT_EQ(VolcanicEngineManager::Unescape(R"(\ud83d\u12)"),
              "\xEF\xBF\xBD"
              R"(\u12)");
}
