#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "puzzle/level/EnumInfo.h"

namespace puzzle {

// The kind of a block: the six colours (0–5), a colour drawn when the board is built
// (level data only), the inert placeholder of a cell, the two obstacles and the collectable item.
enum class BlockType : int32_t {
    Block1 = 0,
    Block2 = 1,
    Block3 = 2,
    Block4 = 3,
    Block5 = 4,
    Block6 = 5,
    RandomBlock = 6,
    Empty = 7,
    Ball = 8,
    Stone = 9,
    Collectable = 10,
};

template <>
struct EnumInfo<BlockType> {
    static constexpr std::string_view typeName = "BlockType";
    static constexpr std::array<std::string_view, 11> names{
        "Block1",      "Block2", "Block3", "Block4", "Block5",     "Block6",
        "RandomBlock", "Empty",  "Ball",   "Stone",  "Collectable"};
};

}  // namespace puzzle
