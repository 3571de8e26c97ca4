#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace vantro {

// One element of the event list the reward server attaches to its replies.
struct VolcanoReYunJson_JudgeServerJson {
    std::string event;
    nlohmann::ordered_json values;
};

}  // namespace vantro
