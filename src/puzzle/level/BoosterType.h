#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "puzzle/level/EnumInfo.h"

namespace puzzle {

// The four boosters: row and column bombs, the 3×3 dynamite and the colour bomb.
enum class BoosterType : int32_t {
    HorizontalBomb = 0,
    VerticalBomb = 1,
    Dynamite = 2,
    ColorBomb = 3,
};

template <>
struct EnumInfo<BoosterType> {
    static constexpr std::string_view typeName = "BoosterType";
    static constexpr std::array<std::string_view, 4> names{"HorizontalBomb", "VerticalBomb",
                                                           "Dynamite", "ColorBomb"};
};

}  // namespace puzzle
