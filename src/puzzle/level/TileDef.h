#pragma once
#include <cstdint>

namespace puzzle {

// A cell of the board: column x (0 = left) and row y (0 = top).
struct TileDef {
    int32_t x = 0;
    int32_t y = 0;
    TileDef(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    bool operator==(const TileDef&) const = default;
};

}  // namespace puzzle
