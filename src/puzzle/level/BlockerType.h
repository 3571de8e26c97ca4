#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "puzzle/level/EnumInfo.h"

namespace puzzle {

// What covers a cell: nothing, or ice that locks it.
enum class BlockerType : int32_t {
    None = 0,
    Ice = 1,
};

template <>
struct EnumInfo<BlockerType> {
    static constexpr std::string_view typeName = "BlockerType";
    static constexpr std::array<std::string_view, 2> names{"None", "Ice"};
};

}  // namespace puzzle
