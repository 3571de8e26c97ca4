#include "Vantro/Scripts/VolcanicEngineManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/EventLog.h"

namespace {

// The bridge calls that one "anas" value produces, as "method args…".
std::vector<std::string> CallsFor(const char* anas) {
    engine::EventLog::SetRecording(true);
    engine::EventLog::Take();
    VolcanicEngineManager::ReportEventMap(nlohmann::json::parse(anas));
    std::vector<std::string> calls;
    for (const auto& e : engine::EventLog::Take()) {
        if (!e.contains("sdk"))
            continue;
        std::string call = e["sdk"];
        for (const auto& a : e["args"])
            call += " " + a.get<std::string>();
        calls.push_back(call);
    }
    engine::EventLog::SetRecording(false);
    return calls;
}

TEST(VolcanicEngineManagerTest, ServerEventsGoToReYunAndVolcanoEngineByName) {
    engine::App app;
    struct Case {
        const char* anas;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {R"([{"event":"server_add_coin","values":{"n":1}}])",
         {R"(reyunKeyEvent event_13 {"n":1})",
          R"(reportRangersAppLogEventMap [{"eventname":"server_add_coin","values":{"n":1}}])"}},
        {R"([{"event":"server_withdraw_create","values":{}}])",
         {"reyunKeyEvent event_14 {}",
          R"(reportRangersAppLogEventMap [{"eventname":"server_withdraw_create","values":{}}])"}},
        {R"([{"event":"event_7","values":{"a":"b"}}])", {R"(reyunKeyEvent event_7 {"a":"b"})"}},
        {R"([{"event":"level_up","values":{"l":3}}])",
         {R"(reportRangersAppLogEventMap [{"eventname":"level_up","values":{"l":3}}])"}},
        {R"([{"values":{}}, 5, {"event":"event_1"}])", {"reyunKeyEvent event_1 {}"}},
        {"[]", {}},
        {"null", {}},
        {R"({"event":"event_1"})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anas);
        EXPECT_EQ(CallsFor(c.anas), c.calls);
    }
}

}  // namespace
