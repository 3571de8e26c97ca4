#pragma once
#include <nlohmann/json.hpp>

#include "engine/Component.h"

// Forwards the analytics events that the reward server attaches to its replies ("anas") to
// ReYun and Volcano Engine through the native bridge.
class VolcanicEngineManager : public engine::Behaviour {
  public:
    static thread_local VolcanicEngineManager* instance;

    void Awake() override;
    void OnDestroy() override;

    // `anas` is a list of {"event": name, "values": {…}}: "server_add_coin" and
    // "server_withdraw_create" become the ReYun events "event_13" and "event_14" and are
    // forwarded to Volcano Engine, an "event_…" name is a ReYun event only, any other is
    // forwarded only. Anything else is logged and skipped.
    static void ReportEventMap(const nlohmann::json& anas);
};
