#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace vantro {

// One Volcano Engine or ReYun event: its name and its values (text keys, any JSON values).
struct VolcanoReYunJson {
    std::string eventname;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();

    nlohmann::ordered_json ToJson() const { return {{"eventname", eventname}, {"values", values}}; }
};

}  // namespace vantro
