#pragma once
#include <cstdint>
#include <string>

namespace puzzle {

// Camera zoom and canvas match for one exact screen size in pixels.
struct ResolutionOverride {
    // A label for people editing the file.
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    float zoomLevel = 0;
    float canvasScalingMatch = 0;
};

}  // namespace puzzle
