#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/EnumInfo.h"

namespace puzzle {

// One of the six colours; value n names the same colour as BlockType n.
enum class ColorBlockType : int32_t {
    ColorBlock1 = 0,
    ColorBlock2 = 1,
    ColorBlock3 = 2,
    ColorBlock4 = 3,
    ColorBlock5 = 4,
    ColorBlock6 = 5,
};

template <>
struct EnumInfo<ColorBlockType> {
    static constexpr std::string_view typeName = "ColorBlockType";
    static constexpr std::array<std::string_view, 6> names{
        "ColorBlock1", "ColorBlock2", "ColorBlock3", "ColorBlock4", "ColorBlock5", "ColorBlock6"};
};

// The block type of the same colour.
constexpr BlockType ToBlockType(ColorBlockType color) {
    return static_cast<BlockType>(static_cast<int32_t>(color));
}

}  // namespace puzzle
