#pragma once
#include <cstdint>
#include <string>

#include "puzzle/level/CoinIcon.h"

namespace puzzle {

// One row of the coin shop.
struct IapItem {
    std::string storeId;
    int32_t numCoins = 0;
    // Percent shown on the row.
    int32_t discount = 0;
    bool mostPopular = false;
    bool bestValue = false;
    CoinIcon coinIcon = CoinIcon::VerySmall;
};

}  // namespace puzzle
