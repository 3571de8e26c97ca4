/*
 * Pairs each coin picture with its name in the data files, for the coinIcon of a shop row.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "puzzle/level/EnumInfo.h"

namespace puzzle {

// The picture of a coin-shop row, by pack size.
enum class CoinIcon : int32_t {
    VerySmall = 0,
    Small = 1,
    MediumSmall = 2,
    MediumLarge = 3,
    Large = 4,
    VeryLarge = 5,
};

template <>
struct EnumInfo<CoinIcon> {
    static constexpr std::string_view typeName = "CoinIcon";
    // Keep this in value order, since EnumName indexes it by value: MediumLarge is 3 and reads
    // names[3].
    static constexpr std::array<std::string_view, 6> names{"VerySmall",   "Small", "MediumSmall",
                                                           "MediumLarge", "Large", "VeryLarge"};
};

}  // namespace puzzle
