#include "Vantro/Scripts/VolcanicEngineManager.h"

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"

thread_local VolcanicEngineManager* VolcanicEngineManager::instance = nullptr;

void VolcanicEngineManager::Awake() {
    instance = this;
}

void VolcanicEngineManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void VolcanicEngineManager::ReportEventMap(const nlohmann::json& anas) {
    if (anas.is_null() || (anas.is_array() && anas.empty())) {
        LogTool::Log("anas:空");
        return;
    }
    if (!anas.is_array()) {
        LogTool::Error("anas is not a list: " + std::string(anas.type_name()));
        return;
    }
    VanTroCurrentcyAdSingle bridge;
    for (const auto& e : anas) {
        if (!e.is_object() || !e.contains("event") || !e["event"].is_string()) {
            LogTool::Error("anas element without an event name skipped");
            continue;
        }
        const std::string name = e["event"].get<std::string>();
        const nlohmann::json values = e.value("values", nlohmann::json::object());
        std::string reyun;
        if (name == "server_add_coin")
            reyun = "event_13";
        else if (name == "server_withdraw_create")
            reyun = "event_14";
        else if (name.rfind("event_", 0) == 0)
            reyun = name;
        if (!reyun.empty())
            bridge.reyunKeyEvent(reyun, values.dump());
        if (reyun != name)
            bridge.reportRangersAppLogEventMap(
                nlohmann::json::array({{{"eventname", name}, {"values", values}}}).dump());
    }
}
