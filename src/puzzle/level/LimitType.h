#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "puzzle/level/EnumInfo.h"

namespace puzzle {

// Whether a level counts moves or seconds.
enum class LimitType : int32_t {
    Moves = 0,
    Time = 1,
};

template <>
struct EnumInfo<LimitType> {
    static constexpr std::string_view typeName = "LimitType";
    static constexpr std::array<std::string_view, 2> names{"Moves", "Time"};
};

}  // namespace puzzle
