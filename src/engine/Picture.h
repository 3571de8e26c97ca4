#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A picture in memory: 8-bit R, G, B, A bytes row by row, not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // The colour of a pixel inside the picture.
    Color At(int x, int y) const {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return Color(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f,
                     rgba[i + 3] / 255.0f);
    }
};

}  // namespace engine
