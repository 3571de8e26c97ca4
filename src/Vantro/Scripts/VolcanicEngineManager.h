#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Component.h"

namespace vantro {

// Forwards the analytics events that the reward server attaches to its replies ("anas") to
// ReYun and Volcano Engine.
class VolcanicEngineManager : public engine::Behaviour {
  public:
    static thread_local VolcanicEngineManager* instance;

    void Awake() override;
    void OnDestroy() override;

    // Sends each element of the list: "server_add_coin" as ReYun "event_13" and
    // "server_withdraw_create" as "event_14", both then forwarded to Volcano Engine; an "event_…"
    // element as a ReYun event of that name only; any other one forwarded only. The list is
    // the text from the first "[" to the next "]" of `anas` with its escapes undone; a missing
    // or unreadable list sends nothing (logged).
    static void ReportEventMap(const nlohmann::json& anas);
    // The text with its escape sequences (\" \\ \/ \n \t \r \b \f \uXXXX) undone.
    static std::string Unescape(const std::string& text);
};

}  // namespace vantro
