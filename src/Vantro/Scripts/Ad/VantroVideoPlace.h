#pragma once
#include <string>

namespace vantro {

// Where a rewarded video was asked for, shown and rewarded.
struct VantroVideoPlace {
    std::string ClickPlace;
    std::string ShowPlace;
    std::string RewardPlace;
};

}  // namespace vantro
