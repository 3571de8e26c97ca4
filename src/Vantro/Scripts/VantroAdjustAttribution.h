#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace vantro {

// The Adjust attribution of the installation, passed on to the native side as JSON.
struct VantroAdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;

    nlohmann::ordered_json ToJson() const {
        return {{"trackerToken", trackerToken}, {"trackerName", trackerName},
                {"network", network},           {"campaign", campaign},
                {"adgroup", adgroup},           {"creative", creative},
                {"clickLabel", clickLabel},     {"adid", adid}};
    }
};

}  // namespace vantro
